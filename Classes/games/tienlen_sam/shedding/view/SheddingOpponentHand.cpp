/*
 * Keeps an opponent's cards as a stack of face-down sprites that all lie in slot 0, with a badge
 * that counts them. Play never picks single sprites out of the stack: throwCard() sends the play
 * to the shared pile and has holdCards() build a smaller stack. At the end of a game endCard()
 * swaps the backs for the real cards, and spreadOut() moves them to their reveal slots. Geometry
 * branches on the seat's position and, at the top, on whether the game is Sam.
 */
#include "games/tienlen_sam/shedding/view/SheddingOpponentHand.h"

#include <algorithm>

#include "games/tienlen_sam/shedding/view/SheddingCardSprite.h"
#include "games/tienlen_sam/shedding/view/SheddingEffect.h"
#include "games/tienlen_sam/shedding/view/SheddingThrowsCard.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kCountBadge = "contentUI/contentTLMN/game/play_info_bainguoichoi.png";
}

// Behind the seat widget, whose speech bubble opens over them.
constexpr int kStackZ = -2;
// One above the stack, so the number stays readable on top of the cards.
constexpr int kCountZ = -1;

constexpr float kStackScale = 0.9F;
constexpr float kRevealSeconds = 0.25F;
// A whole hand revealed at the top lies under the seat, low enough for the money note that rises there to leave the
// corner indices free, and between the columns revealed at the sides.
constexpr float kTopRevealDrop = 75;
constexpr float kSideRevealRoom = 260;
// The widest step in a side column. Up to 11 cards keep it, since ten steps of 31 make 310; from
// 12 cards on, kSideRevealRun sets the step.
constexpr float kSideRevealStep = 31;
constexpr float kSideRevealRun = 336;

}  // namespace

// position_ must be set before countBadge_ is placed, because the slot depends on it. The slot
// call names its class, as a virtual call made during construction would not reach a further
// subclass anyway.
SheddingOpponentHand::SheddingOpponentHand(const st_PlayerFull& player, const SheddingVariant& variant,
                                           Ref<SheddingThrowsCard> pile, int position)
    : SheddingSeat(player, variant, std::move(pile)),
      position_(position),
      countBadge_(addChild(Sprite::create(art::kCountBadge), kCountZ)) {
  const Size badge = countBadge_->getContentSize();
  countBadge_->setPosition(SheddingOpponentHand::getLocByIndex(0) + Vec2{badge.width / 2 - 8, badge.width / 2 - 69});
  countBadge_->setVisible(false);
  countLabel_ = countBadge_->addAt(LabelUtil::createLabelUtil("0", 24), {badge.width * 2 / 3, badge.height / 4});
}

// Each card gets the same slot, whatever its index, so the hand looks like one stack. The sprite
// has to be in cards_ before updateCount(), which reads the size of that list.
Vec2 SheddingOpponentHand::addCard(const Ref<CardSprite>& card) {
  cards_.push_back(addChild(card, kStackZ));
  card->setScale(kStackScale);
  updateCount();
  return getLocByIndex(0);
}

void SheddingOpponentHand::holdCards(int count) {
  removeCards();
  // addCard() lengthens cards_, which is what ends this loop. A count of zero or less adds nothing
  // and leaves the badge hidden.
  while (getCardCount() < count) {
    const auto card = createSheddingCard();
    card->setPosition(addCard(card));
  }
  countBadge_->setVisible(count > 0);
  announceCardsLeft(count);
}

void SheddingOpponentHand::throwCard(SheddingCards::View play) {
  std::vector<Vec2> origins;
  origins.reserve(play.size());
  // Origins use successive slots, not the stack's single one, so the thrown cards set out side by
  // side. At a side seat each starts 31 units below the one before.
  for (int index = 0; index < std::ssize(play); ++index) origins.push_back(convertToWorldSpace(getLocByIndex(index)));
  pile_->addCards(play, origins);
  // The new count is worked out before holdCards() empties the stack: 13 cards less a play of 3
  // rebuilds a stack of 10.
  holdCards(getCardCount() - static_cast<int>(play.size()));

  // Three twos have a banner only when they are the player's own.
  const SheddingEffectClass effect = variant_.logic().getTypeGroupCard(play);
  if (effect != SheddingEffectClass::ThreeTwos) SheddingEffect::createCutEffect(variant_.game, effect);
}

void SheddingOpponentHand::endCard(SheddingCards::View cards, SheddingCards::View penaltyCards) {
  SheddingCards::List order(cards.begin(), cards.end());
  // The sort key is the card's place in penaltyCards, and a card that is not there gets the end
  // iterator and sorts last. With penalties A, B and a hand x, B, y, A the order becomes A, B, x,
  // y; being stable, the sort keeps x before y.
  std::ranges::stable_sort(order, {}, [&](Card card) { return std::ranges::find(penaltyCards, card); });

  removeCards();
  countBadge_->setVisible(false);
  for (const Card card : order) {
    const auto sprite = createSheddingCard(card);
    sprite->setPosition(addCard(sprite));
    // Without penalty cards nothing is greyed, otherwise a plain reveal would be grey throughout.
    sprite->setHighLight(!penaltyCards.empty() && !SheddingCards::checkIn(card, penaltyCards));
  }
  // Must follow the loop, since the reveal slots depend on the final number of cards.
  spreadOut();
  if (!penaltyCards.empty()) SheddingEffect::createThuiEffect(position_);
}

// Side seats use a column going down, each card a card's height less 60 below the last; the others
// keep the base class's row.
void SheddingOpponentHand::arrangeHand() {
  if (!isAtSide()) return SheddingSeat::arrangeHand();
  Vec2 position{getWidth() / 2 + cardSize_.width - 10, getHeight() - 30};
  for (const auto& card : cards_) {
    card->setPosition(position);
    position.y -= cardSize_.height - 60;
  }
}

// Slots are in the seat's own space. Side seats run downwards from below the seat; at the top, Sam
// runs to the right and the other game to the left. Any other position falls back to the fan of
// the base class.
Vec2 SheddingOpponentHand::getLocByIndex(int index) const {
  const auto steps = static_cast<float>(index);
  if (isAtSide()) return {getHeight() / 2, -getHeight() / 2 - 31 * steps};
  if (position_ != shedding_position::kTop) return SheddingSeat::getLocByIndex(index);

  const float y = getHeight() - cardSize_.height / 2;
  if (variant_.isSam()) return {186 + 34 * steps, y + 10};
  return {-50 - (cardSize_.width / 2 - 10) * steps, y + 5};
}

void SheddingOpponentHand::updateCount() { countLabel_->setString(std::to_string(getCardCount())); }

void SheddingOpponentHand::spreadOut() {
  for (int index = 0; index < getCardCount(); ++index) {
    // Later cards cover earlier ones, which leaves the same edge of each card showing along the
    // row or column.
    cards_[index]->setZOrder(index);
    cards_[index]->runAction(
        spawn(moveTo(kRevealSeconds, getRevealSlot(index)), scaleTo(kRevealSeconds, getRevealScale())));
  }
}

Vec2 SheddingOpponentHand::getRevealSlot(int index) const {
  const Vec2 slot = getLocByIndex(index);
  if (isAtSide()) {
    // A whole hand stands closer together, so that it ends above the player's own seat and cards.
    const auto count = static_cast<float>(getCardCount());
    // Thirteen cards give 336 / 12 = 28 per step, while ten are capped at 31. A single card takes
    // step 0, which avoids dividing by zero.
    const float step = count > 1 ? std::min(kSideRevealStep, kSideRevealRun / (count - 1)) : 0;
    return {slot.x + (position_ == shedding_position::kLeft ? 110.F : -120.F),
            -getHeight() / 2 - step * static_cast<float>(index) + 13 * count + 39};
  }
  if (position_ != shedding_position::kTop) return slot;
  if (variant_.isSam()) return slot + Vec2{-2, 0};

  // In one row at the seat's height a whole hand would cover the seat and the chat button beside it.
  const auto count = static_cast<float>(getCardCount());
  // The distance left for the first and last card centres, hence one card width less than the free
  // strip.
  const float room = winSize().width - 2 * kSideRevealRoom - cardSize_.width;
  const float step = count > 1 ? std::min(cardSize_.width / 2 + 10, room / (count - 1)) : 0;
  // Centres the row on the profile: of 13 cards, index 6 sits in the middle and index 0 six steps
  // to its left.
  return {getProfileCenter().x + (static_cast<float>(index) - (count - 1) / 2) * step,
          -kTopRevealDrop - cardSize_.height / 2};
}

float SheddingOpponentHand::getRevealScale() const {
  if (isAtSide()) return 0.7F;
  return position_ == shedding_position::kTop && variant_.isSam() ? 0.8F : 1;
}

}  // namespace cardhall
