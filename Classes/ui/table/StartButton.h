// A table's start button: two halves that slide in from the window's edges and meet in the middle.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

// As wide as the window, with the button on its lower edge. It is hidden, and takes no touch, until enable().
class StartButton : public Layer {
 public:
  static Ref<StartButton> create() { return make<StartButton>(); }
  StartButton();

  // Called a moment after a tap, which also disables the button.
  void setTouchFunc(Callback onTap) { onTap_ = std::move(onTap); }
  // A pressed button clicks unless silenced.
  void setSilent(bool isSilent) { isSilent_ = isSilent; }
  void enable();
  void disable();
  // Slides both halves out of the window, but leaves the button shown and as touchable as it was.
  void runStartAnimatiion();

  // In the button's own space.
  Rect getTouchRect() const;

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch&) override { setColor(color::kWhite); }

 private:
  struct Half {
    Ref<Node> node;
    Vec2 offScreen;
  };

  Half addHalf(Size size, float distanceOff);
  Vec2 getHome() const { return {getWidth() / 2, 0}; }
  bool isHitBy(const Touch& touch) const;

  Half left_;
  Half right_;
  Callback onTap_;
  bool isSilent_ = false;
};

}  // namespace cardhall
