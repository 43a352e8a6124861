/*
 * Keeps a row of discards in which the vector's order, the slots and the drawing order agree, the
 * last card being the one that can be eaten. eatCard is the one way a single card leaves, and
 * moveCardTo builds on it and on addCard of the other row.
 */
#include "games/phom_chan/phom/view/ThrowCards.h"

#include <algorithm>

#include "engine/actions/Actions.h"

namespace cardhall {
namespace {

// Sizes the layer only; addCard does not refuse a fifth card.
constexpr int kMostCards = 4;
constexpr float kCardWidth = 120;
constexpr float kCardHeight = 161;
constexpr float kMoveSeconds = 0.3F;
// The row closes up a little wider after a card has moved away.
constexpr float kClosedUpStep = 40;
// A finger that ends farther than this from where it began has not tapped.
constexpr float kTapSlack = 30;

}  // namespace

ThrowCards::ThrowCards() { setContentSize(Size{kCardWidth + 50 * kMostCards, kCardHeight} * PhomCard::kSmallScale); }

void ThrowCards::addCard(const Ref<PhomCard>& card) {
  if (std::ranges::any_of(cards_, [&](const auto& held) { return held->getId() == card->getId(); })) return;
  const int index = getCardNum();
  card->setAnchorPoint(anchor::kBottomLeft);
  card->setScale(PhomCard::kSmallScale);
  card->setPosition(slot(index));
  // A card added while the row is dark takes the tint at once, since makeDark returns early when
  // the state is unchanged.
  card->setColor(isDark_ ? PhomCard::kDarkTint : color::kWhite);
  cards_.push_back(addChild(card, index));
}

Vec2 ThrowCards::getNextCardPos() const { return convertToWorldSpace(slot(getCardNum())); }

void ThrowCards::moveCardTo(ThrowCards& other) {
  if (cards_.empty()) return;
  const Ref<PhomCard> card = eatCard();
  // The card has left this row but still holds its old position, which is converted through the
  // world into the other row's space.
  const Vec2 from = other.convertToNodeSpace(convertToWorldSpace(card->getPosition()));
  other.addCard(card);
  const Vec2 to = card->getPosition();
  // addCard has put the card in its final slot; that is noted as the target, and the card is set
  // back to slide there.
  card->setPosition(from);
  card->runAction(sequence(moveTo(kMoveSeconds, to), delay(kMoveSeconds)));
  for (std::size_t index = 0; index < cards_.size(); ++index) {
    cards_[index]->setPosition({kClosedUpStep * static_cast<float>(index), 0});
  }
}

void ThrowCards::makeDark(bool isDark) {
  if (isDark_ == isDark) return;
  isDark_ = isDark;
  for (const auto& card : cards_) card->setColor(isDark ? PhomCard::kDarkTint : color::kWhite);
}

Ref<PhomCard> ThrowCards::eatCard() {
  if (cards_.empty()) return nullptr;
  // This reference keeps the card alive once the vector and the parent let go of it.
  Ref<PhomCard> card = cards_.back();
  cards_.pop_back();
  card->setSuggest(false);
  card->setTouchEnabled(false);
  // Otherwise a tap in its new row would still call the old handler.
  card->removeListener();
  card->removeFromParent();
  return card;
}

void ThrowCards::enableEat(Callback onEat) {
  const auto top = getTopCard();
  if (!top) return;
  top->setCardTouchCallback({.ended = [onEat = std::move(onEat)](CardSprite&, const Touch& touch) {
    // Each axis is measured alone: a travel of {25, 25} is a tap, {31, 0} is not.
    const Vec2 travel = touch.travel();
    if (std::abs(travel.x) <= kTapSlack && std::abs(travel.y) <= kTapSlack && onEat) onEat();
  }});
  top->setTouchEnabled(true);
}

void ThrowCards::disableEat() {
  // Goes through all cards, as the one enabled may no longer be last.
  for (const auto& card : cards_) {
    card->setTouchEnabled(false);
    card->removeListener();
    card->setSuggest(false);
  }
}

void ThrowCards::reload() {
  // The vector is emptied before the cards are detached, so makeDark below only resets the flag.
  for (const auto& card : std::exchange(cards_, {})) card->removeFromParent();
  makeDark(false);
}

void ThrowCards::allUp() {
  for (const auto& card : cards_) card->setCardStatus(true);
}

}  // namespace cardhall
