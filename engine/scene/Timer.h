// A timer for objects that are not nodes; it stops when it is destroyed. Nodes have Node::schedule.
#pragma once

#include "engine/scene/Scheduler.h"

namespace cardhall {

// Is told the time since it was last called.
using TimerCallback = std::function<void(float elapsed)>;

// Frame times are floats, so sixty of them do not add up to exactly one second. This much too early counts as on time.
inline constexpr double kClockTolerance = 1e-4;

// Says when something periodic is due: at most once a frame, and without drifting.
class Period {
 public:
  Period() = default;
  Period(float interval, float firstDelay) : interval_(interval), remaining_(firstDelay) {}

  // Adds a frame's time; true when the period is over.
  bool advance(float elapsed);
  // The time since this was last asked.
  float takeElapsed() { return static_cast<float>(std::exchange(elapsed_, 0)); }

 private:
  double interval_ = 0;
  double remaining_ = 0;
  double elapsed_ = 0;
};

class Timer : Ticker {
 public:
  // Either replaces what the timer was doing. An interval of 0 means every frame.
  void start(float interval, TimerCallback callback);
  void startOnce(float delay, Callback callback);

  void stop();
  bool isRunning() const { return callback_ != nullptr; }

 private:
  void tick(float elapsed) override;

  Period period_;
  Ref<TimerCallback> callback_;
};

}  // namespace cardhall
