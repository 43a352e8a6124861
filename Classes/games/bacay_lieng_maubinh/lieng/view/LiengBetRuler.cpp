#include "games/bacay_lieng_maubinh/lieng/view/LiengBetRuler.h"

#include "games/bacay_lieng_maubinh/lieng/LiengController.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

constexpr int kTouchPriority = -1000;
constexpr float kConfirmScale = 0.6F;

}  // namespace

LiengBetRuler::LiengBetRuler(LiengController& controller, Callback onConfirm)
    : BetRuler({.caption = ConfigLoader::CFS("l_m1"), .confirmScale = kConfirmScale, .touchPriority = kTouchPriority}),
      controller_(controller),
      onConfirm_(std::move(onConfirm)) {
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
