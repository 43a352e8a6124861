/*
 * Counts down with a one-second schedule that draws the counter and then lowers it, and ends
 * itself on the tick after 0. After start(3) the ticks draw 3, 2, 1 and 0, and the fifth one
 * stops.
 */
#include "ui/table/CountDownEffect.h"

#include "ui/Stacking.h"

namespace cardhall {

void CountDownEffect::start(int seconds, Node& parent) {
  // Keeps the node alive while clear() takes it from its old parent.
  const auto self = std::static_pointer_cast<Node>(shared_from_this());
  clear();
  parent.addChild(self, zorder::kCountDown);
  counter_ = seconds;
  if (seconds >= look_.lowestShownAtOnce) showCounter();
  schedule("tick", 1, guarded(this, &CountDownEffect::nextFrame));
}

void CountDownEffect::stop() {
  // Copied first, so that no member is needed once clear() has left the parent.
  const Callback onEnd = onEnd_;
  clear();
  if (onEnd) onEnd();
}

void CountDownEffect::nextFrame() {
  if (counter_ < 0) return stop();
  showCounter();
  --counter_;
}

void CountDownEffect::showCounter() {
  removeAllChildren();
  const auto number = addAt(BonusNum::createCountDownNum(counter_, look_.digits), anchor::kBottomLeft, {});
  setContentSize(number->getContentSize());
}

void CountDownEffect::clear() {
  unscheduleAll();
  removeAllChildren();
  removeFromParent();
}

}  // namespace cardhall
