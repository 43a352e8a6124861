/*
 * Keeps the looks under one inner node and shows whichever fits the enabled and pressed flags.
 * Each change of a look or flag ends in the same refresh of visibility, and a tap reaches the
 * callback through activate.
 */
#include "engine/widgets/Button.h"

namespace cardhall {

Button::Button(Ref<Node> normal, Ref<Node> pressed, Callback callback)
    : looks_(addChild(Node::create())), callback_(std::move(callback)) {
  setAnchorPoint(anchor::kCenter);
  setCascading(true);
  looks_->setCascading(true);
  setNormalLook(std::move(normal));
  setPressedLook(std::move(pressed));
}

void Button::setNormalLook(Ref<Node> look) {
  if (look) setContentSize(look->getContentSize());
  replaceLook(normal_, std::move(look));
}

void Button::replaceLook(Ref<Node>& slot, Ref<Node> look) {
  // The slot changes first, so the test below sees whether the old node is still in use in any of
  // the three.
  const Ref<Node> previous = std::exchange(slot, std::move(look));
  // One node may serve as several looks.
  if (previous && previous != normal_ && previous != pressed_ && previous != disabled_) previous->removeFromParent();
  if (slot) looks_->addAt(slot, anchor::kBottomLeft, {});
  showCurrentLook();
}

void Button::showCurrentLook() {
  const Ref<Node>& wanted = !isEnabled_ ? disabled_ : isPressed_ ? pressed_ : normal_;
  for (const auto& look : looks_->getChildren()) look->setVisible(look == (wanted ? wanted : normal_));
}

void Button::setEnabled(bool isEnabled) {
  isEnabled_ = isEnabled;
  showCurrentLook();
}

void Button::setPressed(bool isPressed) {
  isPressed_ = isPressed;
  showCurrentLook();
}

void Button::activate() {
  if (!isEnabled_ || !callback_) return;
  // The callback may drop the last reference to this button.
  const auto alive = keepAlive();
  // A copy, because the callback may replace itself.
  const Callback callback = callback_;
  callback();
}

bool Button::isHitBy(Vec2 worldPoint) const {
  const Size area = touchArea_.value_or(getContentSize());
  // The point is taken into the button's own space, so scaling and rotation count for the touch
  // area too.
  return Rect{getCenter() - area.center(), area}.contains(convertToNodeSpace(worldPoint));
}

}  // namespace cardhall
