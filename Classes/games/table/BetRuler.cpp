/*
 * Lays out a column at the right of the layer, with a stepped slider at mid-height and a confirm
 * button at the bottom, both centred on the same x. A tap on the button reads the slider's step
 * and amount and emits them together through `confirmed`.
 */
#include "games/table/BetRuler.h"

#include "engine/render/Sprite.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kTrack = "contentUI/contentBaCay/thanh_cuoc.png";
constexpr auto kThumb = "contentUI/contentBaCay/slider.png";
constexpr auto kTag = "contentUI/contentBaCay/khungtien.png";
constexpr auto kConfirm = "contentUI/contentBaCay/button_xacnhan.png";
}  // namespace art

}  // namespace

BetRuler::BetRuler(const BetRulerLook& look)
    : slider_(SteppedSlider::create({.pictures = {art::kTrack, art::kTrack, art::kThumb},
                                     .tag = art::kTag,
                                     .tagOffset = {20, 0},
                                     .amountOffset = {-15, 4},
                                     .margin = look.margin})) {
  // The slider is anchored at its centre, so half its width comes off as well: in a window 1280
  // wide, with an inset of 100 and a slider 80 wide, x is 1140.
  const float x = getWidth() - look.inset - slider_->getWidth() / 2;
  addAt(slider_, anchor::kCenter, {x, getHeight() / 2});
  slider_->setTouchPriority(look.touchPriority - 1);
  slider_->addAt(LabelUtil::createLabelUtil(look.caption, 36), anchor::kBottom,
                 {slider_->getWidth() / 2, slider_->getHeight() + 10});

  confirm_ = ButtonUtil::createButtonWithImage(art::kConfirm, guarded(this, &BetRuler::onConfirmBtnClicked));
  ButtonUtil::greyWhenDisabled(*confirm_, art::kConfirm);
  addMenu(*this, look.touchPriority - 2)->addAt(confirm_, anchor::kBottom, {x, 10})->setScale(look.confirmScale);
}

void BetRuler::setConfirmEnabled(bool isEnabled) { confirm_->setEnabled(isEnabled); }

void BetRuler::onConfirmBtnClicked() {
  // While the slider has no amount to give, the tap is dropped.
  if (const auto bet = slider_->getAmount()) confirmed.emit(slider_->getStep(), *bet);
}

}  // namespace cardhall
