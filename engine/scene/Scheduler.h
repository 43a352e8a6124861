// The main thread's clock: it steps actions and timers once a frame and runs work handed over by other threads.
#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/SafeList.h"

namespace cardhall {

// Something that is stepped every frame while it is ticking.
class Ticker {
 public:
  Ticker() = default;
  Ticker(const Ticker&) = delete;
  Ticker& operator=(const Ticker&) = delete;
  virtual ~Ticker();

 protected:
  // A ticker switched on during a frame gets its first step in the next one.
  void setTicking(bool isTicking);

 private:
  friend class Scheduler;

  virtual void tick(float elapsed) = 0;

  ListSlot slot_;
};

class Scheduler {
 public:
  static Scheduler& getInstance() { return immortal<Scheduler>(); }

  // Runs `work` on the main thread at the start of the next frame. Any thread may call this.
  void post(Callback work);

  void tick(float elapsed);

 private:
  friend class Ticker;

  SafeList<Ticker> tickers_;
  std::mutex postedMutex_;
  std::vector<Callback> posted_;
};

}  // namespace cardhall
