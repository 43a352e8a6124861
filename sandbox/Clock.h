// Timers on a clock that moves only when it is told to.
#pragma once

#include <algorithm>
#include <functional>
#include <map>

namespace cardhall::sandbox {

class Clock {
 public:
  using Task = std::function<void()>;

  double now() const { return now_; }
  void after(double seconds, Task task) { tasks_.emplace(now_ + seconds, std::move(task)); }
  void cancelAll() { tasks_.clear(); }

  // Runs what falls due, in order. A task may add and cancel timers.
  void advance(double seconds) {
    const double end = now_ + seconds;
    while (!tasks_.empty() && tasks_.begin()->first <= end + kRounding) {
      const auto due = tasks_.extract(tasks_.begin());
      now_ = std::clamp(due.key(), now_, end);
      due.mapped()();
    }
    now_ = end;
  }

  // Sixty steps of a sixtieth of a second fall just short of one second.
  static constexpr double kRounding = 1e-6;

 private:
  double now_ = 0;
  std::multimap<double, Task> tasks_;
};

}  // namespace cardhall::sandbox
