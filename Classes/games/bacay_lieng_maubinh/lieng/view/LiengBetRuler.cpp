#include "games/bacay_lieng_maubinh/lieng/view/LiengBetRuler.h"

#include "engine/render/ColorLayer.h"
#include "games/bacay_lieng_maubinh/lieng/LiengController.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

constexpr int kTouchPriority = -1000;
constexpr float kConfirmScale = 0.6F;
// A dimmed column down the right edge, behind the slider.
constexpr float kBackdropWidth = 370;
constexpr int kBackdropOpacity = 100;

}  // namespace

LiengBetRuler::LiengBetRuler(LiengController& controller, Callback onConfirm)
    : BetRuler({.caption = ConfigLoader::CFS("l_m1"), .confirmScale = kConfirmScale, .touchPriority = kTouchPriority}),
      controller_(controller),
      onConfirm_(std::move(onConfirm)) {
  const auto backdrop = ColorLayer::create(color::kBlack, kBackdropOpacity, {kBackdropWidth, getHeight()});
  addAt(backdrop, anchor::kBottomLeft, {getWidth() - kBackdropWidth, 0}, -1);
  setBets(getRaiseAmounts(controller.getTableBet()));
  confirmed.connect(this, &LiengBetRuler::onConfirmBtnClicked);
}

// The raise is the step that the ruler shows.
void LiengBetRuler::onConfirmBtnClicked(int step, Gold /*bet*/) {
  SoundManager::playButtonClick();
  if (onConfirm_) onConfirm_();
  removeFromParent();
  controller_.sendRaise(step);
}

}  // namespace cardhall
