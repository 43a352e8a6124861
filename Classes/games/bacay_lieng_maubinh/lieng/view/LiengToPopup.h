// The panel at the right edge where the player picks a raise of 1, 2, 5 or 10 table bets on a stepped slider.
#pragma once

#include "engine/scene/Layer.h"
#include "games/table/SteppedSlider.h"

namespace cardhall {

// As large as the window, and it takes every touch while it is open. A touch that ends outside the panel closes it
// without a raise.
class LiengToPopup : public Layer {
 public:
  static constexpr int kTouchPriority = -3000;
  static constexpr Size kPanelSize{300, 550};

  // `onRaise` gets the stop, 0..3, once the popup has been taken away.
  using RaiseCallback = std::function<void(int stop)>;
  static Ref<LiengToPopup> create(Gold tableBet, RaiseCallback onRaise) {
    return make<LiengToPopup>(tableBet, std::move(onRaise));
  }
  LiengToPopup(Gold tableBet, RaiseCallback onRaise);

  // With `isAnimated` the panel grows in.
  void show(bool isAnimated);
  const SteppedSlider& getSlider() const { return *slider_; }

  bool touchBegan(const Touch&) override { return isVisible(); }
  void touchEnded(const Touch& touch) override;

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void makeToClick();

  Ref<Node> panel_;
  Ref<SteppedSlider> slider_;
  RaiseCallback onRaise_;
};

using MakeToSlider = SteppedSlider;

}  // namespace cardhall
