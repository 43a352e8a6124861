/*
 * Runs the player's own hand, which lies enlarged in a wide grid while it is arranged and in
 * tighter slots once it is done. The index in cards_ is the position in the hand, so a swap there
 * is the real change, and returnToSlot() makes the pictures follow. Touches are gathered in drag_
 * and selected_, which letGo() clears before the hand is laid out anew or held. A swap by drag,
 * tap or whole rows ends in checkLogicCard(), which renews the hint and emits judged.
 */
#include "games/bacay_lieng_maubinh/maubinh/view/BinhOwnerDeck.h"

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhPictures.h"
#include "ui/shell/OnOffMessage.h"

namespace cardhall {

namespace art {
constexpr auto kOwnFrame = "contentUI/contentBINH/v2/mb_khung_01.png";
constexpr auto kWatching = "contentUI/contentBINH/v2/mb_dangxem.png";
constexpr auto kMiddleFour = "contentUI/contentBINH/v2/cuoc_mb/mb_tuquychi2.png";
constexpr auto kMiddleFullHouse = "contentUI/contentBINH/v2/cuoc_mb/mb_culuchi2.png";
constexpr auto kMiddleStraightFlush = "contentUI/contentBINH/v2/cuoc_mb/mb_thungphasanhchi2.png";
constexpr auto kTopThree = "contentUI/contentBINH/v2/cuoc_mb/mb_samchicuoi.png";
}  // namespace art

namespace {

constexpr Size kSeatSize{502, 234};
constexpr Vec2 kFirstSlot{-5, -3};
constexpr Vec2 kSlotStep{90, 85};
constexpr float kArrangingScale = 1.2F;
constexpr Vec2 kSelectedLift{0, 15};
constexpr float kTapReach = 30;
constexpr int kDraggedOpacity = 180;

constexpr int kDraggedZ = 125;
constexpr int kHintZ = 150;
constexpr int kCardPriority = -10000;

// Empty for a hand with nothing to remark on.
std::string hintFor(const MBPlayerCardLogic& hand) {
  // Needs a complete hand, which checkLogicCard() ensures. The first match wins: a remark on the
  // whole hand comes before the middle row, then the bottom, then the top, so a full house in the
  // middle hides four of a kind at the bottom.
  if (const MBHandKind kind = *hand.GetPlayerCardsKind(); kind != MBHandKind::Ordinary) return art::binhHandKind(kind);
  switch (hand.chi(MBChi::Middle).GetGroupKind()) {
    case MBChiKind::ThungPhaSanh: return art::kMiddleStraightFlush;
    case MBChiKind::TuQui: return art::kMiddleFour;
    case MBChiKind::CuLu: return art::kMiddleFullHouse;
    default: break;
  }
  // Relies on the order of MBChiKind: every kind numbered up to TuQui counts as an honour, and the
  // same number goes into the picture's file name.
  if (const MBChiKind kind = hand.chi(MBChi::Bottom).GetGroupKind(); kind <= MBChiKind::TuQui)
    return art::binhChiHonour(kind);
  return hand.chi(MBChi::Top).GetGroupKind() == MBChiKind::XamChi ? art::kTopThree : "";
}

}  // namespace

BinhOwnerDeck::BinhOwnerDeck(const st_PlayerFull& player)
    : BinhDeck(player, MBLocation::Own, kSeatSize, art::kOwnFrame) {
  getProfile().place(anchor::kLeft, {15, 117});
  hint_ = addAt(Sprite::create(), anchor::kCenter, {frame_->getWidth() / 2, 30}, kHintZ);
  hint_->setScale(0.5F);
  watchingBadge_ = addAt(Sprite::create(art::kWatching), anchor::kBottomLeft, {0, frame_->getHeight() + 10}, kBadgeZ);
  watchingBadge_->setVisible(false);
  OnOffMessage::onMessageWithLoading(*watchingBadge_, {0, 10}, DotSize::Small);
}

Vec2 BinhOwnerDeck::getLocationByIndex(int position) const {
  const Slot slot = slotOf(position);
  return Vec2{frame_->getWidth() / 2 - 75, 10} + Vec2{55 * slot.column, 45 * slot.row};
}

Vec2 BinhOwnerDeck::getCardLocationOpenChi(int position) const {
  return Vec2{getProfile().getBoundingBox().right() + 35, 50} + Vec2{75 * slotOf(position).column, 0};
}

Vec2 BinhOwnerDeck::getCardLocationUnready(int position) {
  const Slot slot = slotOf(position);
  // Column 2 of row 1 lies at x = -5 + 180 = 175 and y = -3 + 85 = 82.
  return kFirstSlot + Vec2{kSlotStep.x * static_cast<float>(slot.column), kSlotStep.y * static_cast<float>(slot.row)};
}

std::optional<int> BinhOwnerDeck::getCardIndexByLocation(Vec2 corner) {
  for (int position = 0; position < kHandSize; ++position) {
    const Vec2 offset = corner - getCardLocationUnready(position);
    // Each slot reaches 45 sideways and 42.5 up and down, so neighbouring slots meet at their
    // edges. A corner exactly on an edge fits both, and the lower position is returned.
    if (std::abs(offset.x) <= kSlotStep.x / 2 && std::abs(offset.y) <= kSlotStep.y / 2) return position;
  }
  return std::nullopt;
}

void BinhOwnerDeck::setViewer(bool isViewer) {
  BinhDeck::setViewer(isViewer);
  watchingBadge_->setVisible(isViewer);
}

void BinhOwnerDeck::reload() {
  isHeld_ = false;
  // The drag and the selection are positions in cards_, so they end before the base class reloads
  // the seat.
  letGo();
  BinhDeck::reload();
  notiEndGame();
}

void BinhOwnerDeck::onCardDealEnd() {
  onReady(false);
  // Emitted after onReady(false), so that listeners find the hand open and ready to be arranged.
  dealt.emit();
}

void BinhOwnerDeck::onReady(bool isReady) {
  // Cleared before setSortDoneUI(), which reads it to decide whether the cards take touches.
  // Likewise letGo() precedes sorting, because a remembered position must not outlive a change of
  // layout, and the check comes last so that it judges the final order.
  isHeld_ = false;
  cancelDealEnd();
  letGo();
  openAllCards();
  sortCard();
  setSortDoneUI(isReady);
  checkLogicCard();
}

void BinhOwnerDeck::notiEndGame() {
  cancelDealEnd();
  openAllCards();
  // A hand that was already declared is at rest and is not laid out again; the hint goes in either
  // case.
  if (isArranging_) {
    letGo();
    sortCard();
    setSortDoneUI(true);
  }
  hint_->setVisible(false);
}

void BinhOwnerDeck::compareBai(bool isAboutSpecialHands) {
  const auto kind = getHand().GetPlayerCardsKind();
  // The flag picks the round: true shows a hand that isMauBinh() accepts, false only a fouled one.
  // A hand without a kind shows nothing.
  if (kind && (isAboutSpecialHands ? isMauBinh(*kind) : kind == MBHandKind::Fouled)) showCompareBinh(*kind);
}

void BinhOwnerDeck::setSortDoneUI(bool isDone) {
  // Set before the loop, because returnToSlot() chooses between the two layouts by it and the
  // touch test reads it too.
  isArranging_ = !isDone;
  for (int i = 0; i < std::ssize(cards_); ++i) {
    CardSprite& card = *cards_[i];
    card.setCardTouchCallback({.began = guarded(this, &BinhOwnerDeck::onCardTouchedBegan),
                               .moved = guarded(this, &BinhOwnerDeck::onCardTouchedMoved),
                               .ended = guarded(this, &BinhOwnerDeck::onCardTouchedEnded),
                               .cancelled = guarded(this, &BinhOwnerDeck::onCardTouchCancelled)});
    card.setTouchEnabled(isArranging_ && !isHeld_);
    scaleCard(card, isDone ? getRestingScale() : kArrangingScale);
    returnToSlot(i);
  }
  const float width = frame_->getWidth();
  hint_->stopAllActions();
  hint_->runAction(moveTo(kMoveTime / 2, isDone ? Vec2{width * 2 / 3, 40} : Vec2{width / 2, 30}));
  getProfile().setVisible(isDone);
  showChiNumber(isArranging_);
}

void BinhOwnerDeck::showChiNumber(bool isShown) {
  // Clearing first keeps repeated calls from piling up numbers. It takes everything in the frame,
  // so nothing else can be kept as its child.
  frame_->removeAllChildren();
  if (!isShown) return;
  for (const MBChi chi : kMBChis) {
    const Vec2 position{-10, 110 * static_cast<int>(chi) - 25};
    const auto number = frame_->addAt(Sprite::create(art::binhPicture("mb_ic_0", chi)), anchor::kRight, position);
    // The numbers stay invisible for kMoveTime, while the cards travel to their slots, and then
    // fade in.
    number->setOpacity(0);
    number->runAction(sequence(delay(kMoveTime), fadeIn(kMoveTime)));
  }
}

void BinhOwnerDeck::checkLogicCard() {
  const MBPlayerCardLogic hand = getHand();
  // An incomplete hand leaves the hint as it was and emits nothing; hintFor() depends on this
  // check.
  if (!hand.isComplete()) return;
  const std::string picture = hintFor(hand);
  hint_->setVisible(!picture.empty());
  if (!picture.empty()) hint_->setPicture(picture);
  judged.emit(hand);
}

void BinhOwnerDeck::swapChi() {
  if (!isArranging_ || isHeld_ || !hasCards()) return;
  letGo();
  // Swapping column by column keeps the order within each row. Only these two rows have the same
  // length, so the top one cannot take part.
  for (int column = 0; column < MBGroupCardLogic::kChiSize; ++column) {
    swapCard(MBPlayerCardLogic::firstPositionOf(MBChi::Middle) + column,
             MBPlayerCardLogic::firstPositionOf(MBChi::Bottom) + column);
  }
  checkLogicCard();
}

void BinhOwnerDeck::hold(bool isHeld) {
  isHeld_ = isHeld;
  // Ends a drag under way as well: with drag_ empty, isTracked() turns down the rest of that
  // finger's messages.
  if (isHeld_) letGo();
  for (const auto& card : cards_) card->setTouchEnabled(isArranging_ && !isHeld_);
}

void BinhOwnerDeck::onCardTouchedBegan(CardSprite& card, const Touch& touch) {
  // One finger drags at a time; a second one is ignored until the first is released.
  if (drag_) return;
  const auto found = std::ranges::find(cards_, &card, &Ref<CardSprite>::get);
  drag_ = Drag{.touchId = touch.id, .position = static_cast<int>(found - cards_.begin()), .target = {}};
  // The lifted card is lowered, but selected_ is kept, because tapCard() needs it to know which
  // card to swap with.
  if (selected_) putCard(*cards_[*selected_], getCardLocationUnready(*selected_));
}

void BinhOwnerDeck::onCardTouchedMoved(CardSprite& card, const Touch& touch) {
  if (!isTracked(touch)) return;
  putCard(card, card.getPosition() + touch.delta());
  card.setZOrder(kDraggedZ);
  card.setOpacity(kDraggedOpacity);
  const auto nearest = getCardIndexByLocation(card.getPosition());
  // The card's own slot is no target, so dropping it there swaps nothing.
  setTarget(nearest == drag_->position ? std::nullopt : nearest);
}

void BinhOwnerDeck::onCardTouchedEnded(CardSprite&, const Touch& touch) {
  if (!isTracked(touch)) return;
  // Copied because releaseDrag() clears the target and then drag_ itself, while the steps below
  // still need both position and target.
  const Drag drag = *drag_;
  releaseDrag();
  // Measured over the whole touch and on each axis: a travel of (30, -12) is still a tap, (31, 0)
  // is a drop.
  if (std::abs(touch.travel().x) <= kTapReach && std::abs(touch.travel().y) <= kTapReach) {
    tapCard(drag.position);
  } else {
    dropCard(drag);
  }
}

void BinhOwnerDeck::onCardTouchCancelled(CardSprite&, const Touch& touch) {
  if (isTracked(touch)) letGo();
}

void BinhOwnerDeck::setTarget(std::optional<int> target) {
  // The old highlight goes before the new one comes, so at most one card is lit. Callers must have
  // a drag under way.
  if (drag_->target) cards_[*drag_->target]->setHighLight(false);
  drag_->target = target;
  if (target) cards_[*target]->setHighLight(true);
}

void BinhOwnerDeck::releaseDrag() {
  setTarget(std::nullopt);
  cards_[drag_->position]->setOpacity(kOpaque);
  returnToSlot(drag_->position);
  // Last, since the lines above still read the position from drag_.
  drag_.reset();
}

void BinhOwnerDeck::letGo() {
  if (drag_) releaseDrag();
  if (selected_) returnToSlot(*selected_);
  selected_.reset();
}

void BinhOwnerDeck::tapCard(int position) {
  // The selection is cleared at once and set again only when there was none. Tapping 3 and then 7
  // swaps them, tapping 3 twice lifts and lowers it, and a first tap leaves it raised by 15.
  const auto other = std::exchange(selected_, std::nullopt);
  if (other && other != position) {
    swapCard(position, *other);
    return checkLogicCard();
  }
  if (!other) selected_ = position;
  putCard(*cards_[position], getCardLocationUnready(position) + (selected_ ? kSelectedLift : Vec2{}));
}

void BinhOwnerDeck::dropCard(const Drag& drag) {
  // The selected card was already lowered when the touch began, so only its position is left to
  // forget.
  selected_.reset();
  if (drag.target) {
    swapCard(drag.position, *drag.target);
    return checkLogicCard();
  }
  CardSprite& card = *cards_[drag.position];
  const Size size = card.getContentSize();
  // The area reaches one card beyond the seat on the left and below, and one card plus 100 on the
  // right and above. A card let go outside it is put straight into its slot.
  const Rect surroundings{{-size.width, -size.height}, getContentSize() + size * 2 + Size{100, 100}};
  if (!surroundings.contains(card.getPosition())) putCard(card, getCardLocationUnready(drag.position));
}

void BinhOwnerDeck::swapCard(int a, int b) {
  std::swap(cards_[a], cards_[b]);
  returnToSlot(a);
  returnToSlot(b);
}

// A later position lies over an earlier one, and so is offered a touch first.
void BinhOwnerDeck::returnToSlot(int position) {
  CardSprite& card = *cards_[position];
  card.setZOrder(kCardZ + position);
  // Position 0 gets -10000 and position 12 gets -10012. Both this and the depth depend on the
  // position, so they are renewed after every swap.
  card.setTouchPriority(kCardPriority - position);
  moveCard(card, isArranging_ ? getCardLocationUnready(position) : getLocationByIndex(position));
}

}  // namespace cardhall
