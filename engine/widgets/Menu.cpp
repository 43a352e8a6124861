/*
 * Turns one finger's touch into presses and an activation of buttons. touchBegan takes the touch
 * only on a button. After that press moves the pressed look to the button under the finger, or to
 * none, until the touch ends or is cancelled.
 */
#include "engine/widgets/Menu.h"

#include "engine/widgets/ScrollView.h"

namespace cardhall {

Menu::Menu(int touchPriority) {
  setCascading(true);
  Node::setTouchPriority(touchPriority);
  setTouchEnabled(true);
}

bool Menu::touchBegan(const Touch& touch) {
  Button* button = isTracking_ ? nullptr : findButtonAt(touch.location);
  if (!button) return false;
  isTracking_ = true;
  press(button);
  return true;
}

void Menu::touchMoved(const Touch& touch) { press(findButtonAt(touch.location)); }

void Menu::touchEnded(const Touch& touch) {
  // Copied because touchCancelled empties pressed_. That reset comes first, so the activated
  // button finds the menu free for a new touch.
  const Handle<Button> button = pressed_;
  touchCancelled(touch);
  // The button may have been hidden, disabled or swapped for another while the finger rested on it.
  if (button && button.get() == findButtonAt(touch.location)) button->activate();
}

void Menu::touchCancelled(const Touch&) {
  isTracking_ = false;
  press(nullptr);
}

Button* Menu::findButtonAt(Vec2 worldPoint) const {
  if (!isExposedAt(*this, worldPoint)) return nullptr;
  // Last child first, so the later of two overlapping buttons wins.
  for (auto child = getChildren().rbegin(); child != getChildren().rend(); ++child) {
    auto* button = dynamic_cast<Button*>(child->get());
    if (button && button->isVisible() && button->isEnabled() && button->isHitBy(worldPoint)) return button;
  }
  return nullptr;
}

void Menu::press(Button* button) {
  if (button == pressed_.get()) return;
  if (pressed_) pressed_->setPressed(false);
  pressed_ = button;
  if (button) button->setPressed(true);
}

}  // namespace cardhall
