/*
 * Draws one card as a back with a face over it, plus a hint arrow and a timer bar that stay hidden
 * until asked for. Scaling goes through setCardScale, which resizes the images and moves the arrow
 * and timer to match. A flight keeps its landing callback in onLand_, and whichever comes first,
 * the end of the motion or a call to land, takes it out and runs it.
 */
#include "games/phom_chan/chan/view/ChanCardSprite.h"

#include "engine/actions/Actions.h"
#include "engine/input/Touch.h"
#include "engine/render/Sprite.h"
#include "games/phom_chan/chan/view/ChanTimerBar.h"

namespace cardhall {

namespace art {
constexpr char kHintArrow[] = "contentUI/contentTL/play/play_icon_muiten.png";

std::string chanFace(ChanCard card) {
  return card.isCard() ? "contentChan/card_" + std::to_string(card.getCardId()) + ".png" : kChanBack;
}
}  // namespace art

namespace {

constexpr Color kSelectedTint{100, 100, 232};
constexpr Color kDrawnTint{100, 100, 255};
constexpr float kTimerGap = 2;
constexpr float kArrowGap = 17;
constexpr int kArrowTag = 1;

}  // namespace

ChanCardSprite::ChanCardSprite(ChanCard card, bool isInHand)
    : card_(card),
      scale_(isInHand ? HANDS_NORMAL_SCALE : THROW_AND_EATE_SCALE),
      back_(addAt(Sprite::create(art::kChanBack), anchor::kBottomLeft, {})) {
  // An empty slot gets no face, so face_ is checked wherever it is used.
  if (card.isCard()) face_ = addAt(Sprite::create(art::chanFace(card)), anchor::kBottomLeft, {});
  arrow_ = addAt(Sprite::create(art::kHintArrow), {0.5F, 0}, {});
  arrow_->setVisible(false);
  timer_ = addAt(HorizonProgressbar::create(), {0.5F, 0}, {});
  timer_->setVisible(false);
  timer_->addCompleteListener(guarded(timer_.get(), [this] { timer_->setVisible(false); }));
  // Comes last because it touches the back, the face, the arrow and the timer.
  setCardScale(scale_);
}

void ChanCardSprite::setCardScale(float scale) {
  scale_ = scale;
  back_->setScale(scale);
  if (face_) face_->setScale(scale);
  // The images are scaled rather than this node, so its own size has to follow them by hand.
  setContentSize(back_->getContentSize() * scale);
  timer_->setPosition({getWidth() / 2, getHeight() + kTimerGap});
  arrow_->setPosition({getWidth() / 2, getHeight() + kArrowGap});
}

void ChanCardSprite::setSelected(bool isSelected) {
  isSelected_ = isSelected;
  // Either state sets a scale meant for the hand; a card that goes to the table gets its smaller
  // scale from the area that adds it.
  setCardScale(isSelected ? HANDS_BIG_SCALE : HANDS_NORMAL_SCALE);
  if (face_) face_->setColor(isSelected ? kSelectedTint : color::kWhite);
}

void ChanCardSprite::setCardOnLoc(bool isDrawn) {
  // Uses the same tint as setSelected, so the later of the two calls decides the colour.
  if (face_) face_->setColor(isDrawn ? kDrawnTint : color::kWhite);
}

void ChanCardSprite::setSuggest(bool isSuggested) {
  // Repeating the current state must not restart the bobbing.
  if (isSuggested == isSuggested_) return;
  isSuggested_ = isSuggested;
  arrow_->setVisible(isSuggested);
  arrow_->stopActionByTag(kArrowTag);
  if (!isSuggested) return;
  constexpr float kBob = 5;
  // Down 5, up 5 and a pause make a cycle of half a second; the two moves cancel, so the arrow
  // does not drift.
  arrow_->runAction(repeatForever(sequence(moveBy(0.15F, {0, -kBob}), moveBy(0.15F, {0, kBob}), delay(0.2F))),
                    kArrowTag);
}

void ChanCardSprite::setTimer(float seconds) {
  timer_->setVisible(true);
  timer_->runTime(seconds, kTimerTag);
}

void ChanCardSprite::showDelay(float seconds) {
  setVisible(false);
  runAction(sequence(delay(seconds), setShown(true)));
}

void ChanCardSprite::fadeOut(float seconds) {
  // The qualified name reaches the engine's action, which this method's own name hides. The back
  // does not fade.
  if (face_) face_->runAction(cardhall::fadeOut(seconds));
}

void ChanCardSprite::flyTo(ActionPtr motion, Callback onLand) {
  onLand_ = std::move(onLand);
  runAction(sequence(std::move(motion), call(guarded(this,
                                                     [this] {
                                                       // Emptied before the call, so that a land made from
                                                       // inside the callback finds nothing to run again.
                                                       if (const auto onLand = std::exchange(onLand_, {})) onLand();
                                                     }))),
            kFlightTag);
}

void ChanCardSprite::land() {
  // Stops only the flight, by its tag; other actions go on, and the card stays where it was
  // stopped unless the callback moves it.
  stopActionByTag(kFlightTag);
  if (const auto onLand = std::exchange(onLand_, {})) onLand();
}

void ChanCardSprite::setClickListener(Listener listener) {
  listener_ = std::move(listener);
  setTouchEnabled(true);
}

bool ChanCardSprite::touchBegan(const Touch& touch) {
  // A card still hidden by showDelay takes no taps.
  if (!isShown() || !containsWorldPoint(touch.location)) return false;
  // A copy, since the listener may replace itself.
  if (listener_) Listener{listener_}(*this);
  return true;
}

}  // namespace cardhall
