/*
 * Lays plays on the table as loosely scattered sprites and remembers the latest one as the play to
 * beat. A card goes through up to three looks: full colour when laid, grey once another play
 * covers it, face down when a new trick begins. lay() places the sprite in its final pose, and
 * flyIn() then animates towards that pose.
 */
#include "games/tienlen_sam/shedding/view/SheddingThrowsCard.h"

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "games/tienlen_sam/shedding/view/SheddingCardSprite.h"

namespace cardhall {
namespace {

constexpr float kPileScale = 0.8F;
constexpr float kLiftScale = 1.1F;
constexpr float kLiftSeconds = 0.15F;
constexpr float kFallSeconds = 0.1F;

// -reach .. reach - 1.
int scatter(int reach) { return randomBelow(2 * reach) - reach; }

}  // namespace

void SheddingThrowsCard::addCards(SheddingCards::View play, std::span<const Vec2> origins) {
  // Comes first: it clears lastPlay_ and greys the whole pile, which would spoil the new play if
  // done later.
  hideLastCard();
  lastPlay_.assign(play.begin(), play.end());

  const int tilt = scatter(20);
  const int slope = scatter(2);
  // Longer plays start further left to stay roughly central: for three cards x begins between -180
  // and 119.
  Vec2 offset{scatter(150) - 10 * std::ssize(play), scatter(70) + 20};
  for (std::size_t index = 0; index < play.size(); ++index) {
    const auto card = lay(play[index], offset, tilt + scatter(7));
    // Cards beyond the end of origins simply appear in place.
    if (index < origins.size()) flyIn(*card, origins[index]);
    offset += {35 + randomBelow(8), slope + scatter(1)};
  }
}

void SheddingThrowsCard::pushCard(int count) {
  for (; count > 0; --count) lay(std::nullopt, {scatter(150), scatter(80)}, scatter(20));
}

void SheddingThrowsCard::newCardTurn() {
  hideLastCard();
  for (const auto& card : cards_) card->setCardStatus(false);
}

void SheddingThrowsCard::newGame() {
  lastPlay_.clear();
  cards_.clear();
  removeAllChildren();
}

void SheddingThrowsCard::hideLastCard() {
  lastPlay_.clear();
  for (const auto& card : cards_) card->setHighLight(true);
}

Ref<CardSprite> SheddingThrowsCard::lay(MaybeCard card, Vec2 offset, int degrees) {
  // No game throws more than a deck, but a server might.
  if (std::ssize(cards_) == Card::kDeckSize) {
    cards_.front()->removeFromParent();
    cards_.erase(cards_.begin());
  }
  auto sprite = cards_.emplace_back(addAt(createSheddingCard(card), getCenter() + offset));
  sprite->setScale(kPileScale);
  sprite->setRotation(static_cast<float>(degrees));
  return sprite;
}

void SheddingThrowsCard::flyIn(CardSprite& card, Vec2 origin) const {
  constexpr float kFlight = kLiftSeconds + kFallSeconds;
  // The target is read from the pose lay() gave the card, so this must come before the position
  // and rotation are reset below.
  auto travel = spawn(moveTo(kFlight, card.getPosition()), rotateTo(kFlight, card.getRotation()));
  card.setPosition(convertToNodeSpace(origin));
  card.setRotation(0);
  card.setScale(1);
  card.runAction(eased(ease::inOut(2), std::move(travel)));
  // Runs alongside the travel and lasts as long, 0.15 + 0.1 = 0.25 s, ending at the scale lay()
  // had set.
  card.runAction(sequence(eased(ease::out(2), scaleTo(kLiftSeconds, kLiftScale)),
                          eased(ease::inOut(2), scaleTo(kFallSeconds, kPileScale))));
}

}  // namespace cardhall
