/*
 * Adds two hidden overlays to a table card, a glow and an arrow, and switches them on and off. The
 * glow steps through its pictures on a timer that runs while the card is marked as eaten, and the
 * arrow's own visibility is the record of whether the card is suggested.
 */
#include "games/phom_chan/phom/view/PhomCard.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace cardhall {
namespace art {
constexpr auto kArrow = "contentUI/contentTL/play/play_icon_muiten.png";
constexpr auto kGlowFrame = "contentUI/contentTL/effect/k{}.png";
}  // namespace art

namespace {

constexpr int kGlowZ = 1000;
constexpr int kGlowFrames = 4;
constexpr float kGlowFrameSeconds = 0.1F;
constexpr char kGlowStep[] = "glow";
constexpr float kArrowGap = 5;

}  // namespace

ActionPtr bobbing() { return repeatForever(sequence(moveBy(0.15F, {0, -5}), moveBy(0.15F, {0, 5}), delay(0.2F))); }

PhomCard::PhomCard(MaybeCard card, bool isFaceUp)
    : CardSprite(kPhomDeck, card),
      glow_(addAt(Sprite::create(fmt::format(art::kGlowFrame, kGlowFrames)), anchor::kCenter, getCenter(), kGlowZ)),
      arrow_(addAt(Sprite::create(art::kArrow), anchor::kBottom, {getWidth() / 2, getHeight() + kArrowGap}, kGlowZ)) {
  setAnchorPoint(anchor::kBottomLeft);
  setCardStatus(isFaceUp);
  glow_->setVisible(false);
  arrow_->setVisible(false);
}

void PhomCard::setEaten(bool isEaten) {
  if (isEaten_ == isEaten) return;
  isEaten_ = isEaten;
  glow_->setVisible(isEaten);
  if (!isEaten) return unschedule(kGlowStep);
  schedule(kGlowStep, kGlowFrameSeconds, [this, frame = 0](float) mutable {
    // Runs 1, 2, 3, 4 and then 4 % 4 + 1 = 1 again.
    frame = frame % kGlowFrames + 1;
    glow_->setPicture(fmt::format(art::kGlowFrame, frame));
  });
}

bool PhomCard::isSuggest() const { return arrow_->isVisible(); }

void PhomCard::setSuggest(bool isSuggested) {
  if (isSuggest() == isSuggested) return;
  arrow_->setVisible(isSuggested);
  arrow_->stopAllActions();
  // A bob stopped halfway leaves the arrow too low, so it is put back before the next one.
  arrow_->setPosition({getWidth() / 2, getHeight() + kArrowGap});
  if (isSuggested) arrow_->runAction(bobbing());
}

std::optional<TalaCard> PhomCard::toTala() const {
  if (const MaybeCard card = getCard()) return TalaCard(*card, isEaten_);
  return std::nullopt;
}

}  // namespace cardhall
