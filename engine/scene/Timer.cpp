/*
 * Counts frame time down and hands the callback the time that really passed.
 */
#include "engine/scene/Timer.h"

#include <algorithm>

namespace cardhall {

bool Period::advance(float elapsed) {
  elapsed_ += elapsed;
  remaining_ -= elapsed;
  if (remaining_ > kClockTolerance) return false;
  // Lateness shortens the next wait: with an interval of 1 and -0.25 remaining, it is 0.75.
  // Lateness beyond one interval is dropped.
  remaining_ = std::max(remaining_ + interval_, 0.0);
  return true;
}

void Timer::start(float interval, TimerCallback callback) {
  stop();
  period_ = {interval, interval};
  callback_ = make<TimerCallback>(std::move(callback));
  setTicking(true);
}

void Timer::startOnce(float delay, Callback callback) {
  start(delay, [this, callback = std::move(callback)](float) {
    // Stopping first lets the callback start this timer again.
    stop();
    callback();
  });
}

void Timer::stop() {
  setTicking(false);
  callback_.reset();
}

void Timer::tick(float elapsed) {
  if (!period_.advance(elapsed)) return;
  const auto callback = callback_;  // The callback may stop, restart or destroy the timer.
  (*callback)(period_.takeElapsed());
}

}  // namespace cardhall
