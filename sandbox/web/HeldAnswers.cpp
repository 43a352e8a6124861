#include "sandbox/web/HeldAnswers.h"

#include <limits>

namespace cardhall::sandbox {

void HeldAnswers::wait(std::unique_lock<std::mutex>& lock, double due) {
  if (!isHolding_ || due <= now_ || waiting_ >= kMostHeld) return;
  // A list, so that the others' holds stay where they are while this one waits.
  const auto hold = holds_.insert(holds_.end(), {.due = due});
  ++waiting_;
  if (!released_.wait_for(lock, kRealTimeLimit, [&] { return hold->isReleased; })) {
    hold->isReleased = true;
    --waiting_;
    ++overdue_;
  }
  holds_.erase(hold);
}

void HeldAnswers::advance(double now) {
  now_ = now;
  bool hasReleased = false;
  for (Hold& hold : holds_) {
    if (hold.isReleased || hold.due > now) continue;
    // Counted off here, not when the thread wakes, so that whoever steps the clock knows at once what is on its way.
    hold.isReleased = true;
    --waiting_;
    hasReleased = true;
  }
  if (hasReleased) released_.notify_all();
}

void HeldAnswers::releaseAll() {
  isHolding_ = false;
  advance(std::numeric_limits<double>::infinity());
}

}  // namespace cardhall::sandbox
