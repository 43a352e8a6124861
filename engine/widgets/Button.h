// Something to tap. It takes no touches itself: it must be a child of a Menu.
#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace cardhall {

// As large as its normal look, and anchored at its centre. Children added to it, such as a caption, are drawn over
// whichever look is showing, and share the button's colour and opacity.
class Button : public Node {
 public:
  static Ref<Button> create(Ref<Node> normal, Ref<Node> pressed, Callback callback = {}) {
    return make<Button>(std::move(normal), std::move(pressed), std::move(callback));
  }
  Button(Ref<Node> normal, Ref<Node> pressed, Callback callback = {});

  // Each look sits with its lower left corner on the button's. Where one is null, the normal look stands in for it.
  void setNormalLook(Ref<Node> look);
  void setPressedLook(Ref<Node> look) { replaceLook(pressed_, std::move(look)); }
  void setDisabledLook(Ref<Node> look) { replaceLook(disabled_, std::move(look)); }
  const Ref<Node>& getNormalLook() const { return normal_; }
  const Ref<Node>& getPressedLook() const { return pressed_; }

  void setCallback(Callback callback) { callback_ = std::move(callback); }

  bool isEnabled() const { return isEnabled_; }
  void setEnabled(bool isEnabled);
  // True while a finger is on it.
  bool isPressed() const { return isPressed_; }
  virtual void setPressed(bool isPressed);
  // What a tap does: calls back, unless disabled.
  void activate();

  // An area around the button's centre that takes touches in place of its content.
  void setTouchArea(Size size) { touchArea_ = size; }
  bool isHitBy(Vec2 worldPoint) const;

 private:
  void replaceLook(Ref<Node>& slot, Ref<Node> look);
  void showCurrentLook();

  Ref<Node> looks_;
  Ref<Node> normal_;
  Ref<Node> pressed_;
  Ref<Node> disabled_;
  Callback callback_;
  std::optional<Size> touchArea_;
  bool isEnabled_ = true;
  bool isPressed_ = false;
};

}  // namespace cardhall
