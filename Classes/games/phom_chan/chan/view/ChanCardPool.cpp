/*
 * Builds the pile around the centre of a layer as large as the unscaled plate. The button's
 * enabled state is the only record of whether a draw is allowed: setCanBoc writes it, canBoc reads
 * it, and a tap clears it before calling out, so one permission gives one draw.
 */
#include "games/phom_chan/chan/view/ChanCardPool.h"

#include "engine/render/Sprite.h"
#include "games/phom_chan/chan/view/ChanCardSprite.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall {

namespace art {
constexpr char kPlate[] = "contentChan/dia_noc.png";
constexpr char kDraw[] = "contentChan/btn_boc_active.png";
constexpr char kDrawOff[] = "contentChan/btn_boc_disible.png";
}  // namespace art

namespace {

constexpr int kPriority = -1000;
constexpr float kPlateScale = 1.6F;
constexpr float kCardScale = 0.7F;

}  // namespace

ChanCardPool::ChanCardPool(Callback onDraw) : onDraw_(std::move(onDraw)) {
  setTouchPriority(kPriority);
  plate_ = Sprite::create(art::kPlate);
  // The size has to be set before getCenter places the parts.
  setContentSize(plate_->getContentSize());
  setAnchorIgnored(false);
  addAt(plate_, anchor::kCenter, getCenter());
  plate_->setScale(kPlateScale);

  // Lying across the plate, left of the middle; the button is on its right.
  card_ = addAt(Sprite::create(art::kChanBack), anchor::kCenter, getCenter());
  card_->setRotation(90);
  card_->setScale(kCardScale);
  // Turned by 90 degrees, the card lies with its height along x, so the shift is a quarter of its
  // scaled height.
  card_->setPositionX(getCenter().x - 0.25F * card_->getHeight() * kCardScale);

  const auto menu = addMenu(*this, kPriority);
  button_ = menu->addAt(
      Button::create(Sprite::create(art::kDraw), Sprite::create(art::kDrawOff), guarded(this, &ChanCardPool::onClick)),
      anchor::kCenter, getCenter() + Vec2{0.55F * getWidth() * kPlateScale, 0});
  button_->setDisabledLook(Sprite::create(art::kDrawOff));
  // No draw is possible until setCanBoc allows it.
  button_->setEnabled(false);
}

bool ChanCardPool::canBoc() const { return button_->isEnabled(); }

void ChanCardPool::setCanBoc(bool canDraw) { button_->setEnabled(canDraw); }

Vec2 ChanCardPool::getPositionToWorld() const { return convertToWorldSpace(card_->getPosition()); }

void ChanCardPool::onClick() {
  // Disabled first, so that a callback which allows another draw is not overruled afterwards.
  setCanBoc(false);
  if (onDraw_) onDraw_();
}

}  // namespace cardhall
