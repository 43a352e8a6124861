// The answers of a slow web host, kept back until the sandbox's clock reaches their time.
#pragma once

#include <chrono>
#include <condition_variable>
#include <list>
#include <mutex>

#include "sandbox/web/WebServer.h"

namespace cardhall::sandbox {

// A web thread waits in here with the sandbox's lock released; the thread that steps the sandbox lets it go. Every call
// is made with that lock held.
class HeldAnswers {
 public:
  // An answer kept longer than this in real time could meet the client's own time-out for the transfer, which runs on
  // real time, and a test could not repeat what follows. It goes then, and counts as overdue.
  static constexpr std::chrono::seconds kRealTimeLimit{20};

  // More would leave a web server no thread for the requests that are not held; the rest are answered at once.
  static constexpr int kMostHeld = WebServer::kThreads - 1;

  // Until the clock has passed `due`, or everything is let go. Returns at once while nothing is held back, or as many
  // as may be are held already.
  void wait(std::unique_lock<std::mutex>& lock, double due);
  // The clock has moved on.
  void advance(double now);
  // Sends every answer that waits, and keeps none back from now on.
  void releaseAll();

  // Answers that wait for their time.
  int waiting() const { return waiting_; }
  int overdue() const { return overdue_; }

 private:
  struct Hold {
    double due = 0;
    bool isReleased = false;
  };

  std::condition_variable released_;
  std::list<Hold> holds_;
  double now_ = 0;
  int waiting_ = 0;
  int overdue_ = 0;
  bool isHolding_ = true;
};

}  // namespace cardhall::sandbox
