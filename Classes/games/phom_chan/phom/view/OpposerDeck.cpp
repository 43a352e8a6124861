/*
 * Shows another chair's hand as a single card back, with its eaten cards spread out from it.
 * cards_ holds the whole tracked hand, including hidden sprites and placeholders of unknown value,
 * while eaten_ lists those of its sprites that were eaten. An eaten card is therefore in both
 * lists, and whatever removes it must update both. At the end showHandCard swaps the back for the
 * known cards that are in no meld.
 */
#include <algorithm>

#include "games/phom_chan/phom/rules/TalaLogic.h"
#include "games/phom_chan/phom/view/CardPool.h"
#include "games/phom_chan/phom/view/Deck.h"
#include "games/phom_chan/phom/view/TalaEffect.h"
#include "games/phom_chan/phom/view/TalaView.h"
#include "ui/Kit.h"

namespace cardhall {

namespace {

constexpr float kFlightSeconds = 0.3F;
// Another chair's.
constexpr float kEatenStep = 49;
constexpr float kSideEatenStep = 35;
constexpr float kHandStep = 35;
constexpr float kBackGap = 5;
constexpr float kLabelRoom = 80;

}  // namespace

OpposerDeck::OpposerDeck(const st_PlayerFull& player, TalaView& view)
    : Deck(player, view), cardBack_(addAt(Sprite::create(kPhomDeck.back), anchor::kBottomLeft, {})) {
  cardBack_->setScale(PhomCard::kSmallScale);
  cardBack_->setVisible(false);
}

Vec2 OpposerDeck::nextCardPos() const { return cardBack_->getPosition(); }

void OpposerDeck::setLocation(int position) {
  // location_ starts at -1, so the first real position is laid out, and repeating a position costs
  // nothing.
  if (position == location_) return;
  location_ = position;
  const Size profile = getProfile().getContentSize();
  const Size back = cardBack_->getContentSize() * PhomCard::kSmallScale;
  if (isAtSide()) {
    // At the side the back lies below the profile, centred and then shifted by 7: a profile 100
    // wide and a back 60 wide give x = 50 - 30 + 7 = 27.
    cardBack_->setPosition({profile.width / 2 - back.width / 2 + 7, 0});
    getProfile().setPosition({0, back.height});
    setContentSize({std::max(back.width, profile.width), profile.height + back.height + kLabelRoom});
  } else {
    getProfile().setPosition({});
    // Elsewhere the back stands to the right of the profile, centred on its height.
    cardBack_->setPosition({profile.width + kBackGap, profile.height / 2 - back.height / 2});
    setContentSize({profile.width + kBackGap + back.width + kLabelRoom, std::max(back.height, profile.height)});
  }
}

Vec2 OpposerDeck::spread(int index) const {
  const auto steps = static_cast<float>(index);
  return isAtSide() ? Vec2{0, -kSideEatenStep * steps} : Vec2{kEatenStep * steps, 0};
}

void OpposerDeck::placeEaten(PhomCard& card, int index) {
  card.setAnchorPoint(anchor::kBottomLeft);
  card.setScale(PhomCard::kSmallScale);
  // One step is added so that the first eaten card does not cover the back. At a seat that is not
  // at the side, index 2 lies 3 * 49 = 147 to the right.
  card.setPosition(cardBack_->getPosition() + spread(index + 1));
  // Later cards overlap earlier ones, and all of them lie above the hand's cards, which addCard
  // puts at 0.
  card.setZOrder(index + 2);
}

void OpposerDeck::addCard(const Ref<PhomCard>& card) {
  card->setAnchorPoint(anchor::kBottomLeft);
  card->setScale(PhomCard::kSmallScale);
  card->setPosition(cardBack_->getPosition());
  cards_.push_back(addChild(card, 0));
  // A face-down card joining the hand brings up the back that stands for it.
  if (!card->isFaceUp()) cardBack_->setVisible(true);
}

// Once the flight is over the back represents the card, so its own sprite is hidden but stays in
// cards_.
void OpposerDeck::onCardDealEnd(PhomCard& card) { card.setVisible(false); }

// The drawn value is ignored. The flying sprite is only for show and removes itself on arrival,
// while a hidden placeholder joins the hand in its stead. Taking the sprite from the pool also
// lowers the pile's count.
void OpposerDeck::getCard(MaybeCard /*card*/) {
  const auto flying = view_.getCardPool().getCard(std::nullopt);
  flying->setScale(PhomCard::kSmallScale);
  addAt(flying, anchor::kBottomLeft, convertToNodeSpace(view_.getCardPool().convertToWorldSpace({})));
  flying->runAction(sequence(moveTo(kFlightSeconds, cardBack_->getPosition()), removeSelf()));
  // With no tracked cards, the draw is shown by the flight alone and no placeholder is kept.
  if (cards_.empty()) return;
  const auto placeholder = PhomCard::create(std::nullopt);
  placeholder->setVisible(false);
  addCard(placeholder);
}

void OpposerDeck::eatCard(Card card) {
  ThrowCards* row = getEatableCards();
  const auto eaten = row ? row->eatCard() : nullptr;
  // A missing or empty row ends the call before either list has changed.
  if (!eaten) return;
  // The taken sprite's position is in the row's coordinates, so it passes through world space to
  // become this seat's.
  const Vec2 from = convertToNodeSpace(row->convertToWorldSpace(eaten->getPosition()));
  const auto sprite = PhomCard::create(card);
  sprite->setEaten(true);
  cards_.push_back(addChild(sprite));
  eaten_.push_back(sprite);
  // The new sprite is already in eaten_, so its index is the size less one. It is placed at its
  // final slot first, so that the target can be read back before the sprite is moved to the start
  // of its flight.
  placeEaten(*sprite, static_cast<int>(eaten_.size()) - 1);
  const Vec2 to = sprite->getPosition();
  sprite->setPosition(from);
  sprite->runAction(moveTo(0.24F, to));
}

void OpposerDeck::throwCard(Card card) {
  dropCard(card);
  // dropCard changes cards_ only, so an eaten card must be taken out of eaten_ as well.
  std::erase_if(eaten_, [&](const auto& sprite) { return sprite->getCard() == MaybeCard(card); });
  const auto sprite = PhomCard::create(card);
  sprite->setScale(PhomCard::kSmallScale);
  // World space links the two parents: the back belongs to this seat, the thrown sprite to the
  // discard row.
  const Vec2 from = convertToWorldSpace(cardBack_->getPosition());
  throwCards_->addCard(sprite);
  // addCard has just given the sprite its slot; that is saved as the target before the sprite is
  // moved back to the hand.
  const Vec2 slotInRow = sprite->getPosition();
  sprite->setPosition(throwCards_->convertToNodeSpace(from));
  sprite->runAction(moveTo(kFlightSeconds, slotInRow));
}

Vec2 OpposerDeck::takeOut(Card card) {
  // The back's position is returned even for an eaten card that lies elsewhere in the spread.
  const Vec2 from = convertToWorldSpace(cardBack_->getPosition());
  dropCard(card);
  std::erase_if(eaten_, [&](const auto& sprite) { return sprite->getCard() == MaybeCard(card); });
  return from;
}

void OpposerDeck::dropCard(Card card) {
  auto found = std::ranges::find(cards_, MaybeCard(card), &PhomCard::getCard);
  // A card not known by value is paid for with one placeholder, so the hand still shrinks by one.
  // If there is none either, nothing is removed.
  if (found == cards_.end()) found = std::ranges::find(cards_, MaybeCard(), &PhomCard::getCard);
  if (found == cards_.end()) return;
  (*found)->removeFromParent();
  cards_.erase(found);
}

void OpposerDeck::reload() {
  Deck::reload();
  cardBack_->setVisible(false);
  // The base reload has already detached these sprites, since they are in cards_ too; this drops
  // the remaining references.
  eaten_.clear();
}

// Adds eaten cards straight at their slots, without a flight and without touching the row they
// came from. They continue the spread after those already there.
void OpposerDeck::pushEatCard(const std::vector<Card>& cards) {
  for (const Card card : cards) {
    const auto sprite = PhomCard::create(card);
    sprite->setEaten(true);
    cards_.push_back(addChild(sprite));
    eaten_.push_back(sprite);
    placeEaten(*sprite, static_cast<int>(eaten_.size()) - 1);
  }
  if (!cards_.empty()) cardBack_->setVisible(true);
}

void OpposerDeck::setFullHand(const std::vector<Card>& cards) {
  removeCards();
  eaten_.clear();
  for (const Card card : cards) {
    const auto sprite = PhomCard::create(card);
    // The cards stay hidden until showHandCard lays them out.
    sprite->setVisible(false);
    addCard(sprite);
  }
}

void OpposerDeck::clearEatenList() {
  // eaten_ is emptied up front, and the temporary list keeps the sprites alive while they leave
  // the scene and cards_.
  for (const auto& sprite : std::exchange(eaten_, {})) {
    sprite->removeFromParent();
    std::erase(cards_, sprite);
  }
}

void OpposerDeck::hideCardBack(bool isHidden) { cardBack_->setVisible(!isHidden); }

void OpposerDeck::showHandCard() {
  cardBack_->setVisible(false);
  clearEatenList();
  const PhomShow& melds = getPhomShow();
  // Drops placeholders and melded cards, whose values the shown melds already display. The
  // predicate also detaches the sprite, which works because erase_if calls it once for each card.
  std::erase_if(cards_, [&](const Ref<PhomCard>& card) {
    const MaybeCard value = card->getCard();
    const bool isMelded =
        value && std::ranges::any_of(melds.getMelds(), [&](const TalaSuit& meld) { return meld.contains(*value); });
    if (!value || isMelded) card->removeFromParent();
    return !value || isMelded;
  });
  for (int index = 0; index < std::ssize(cards_); ++index) {
    PhomCard& card = *cards_[index];
    card.setCardStatus(true);
    card.setVisible(true);
    card.setScale(PhomCard::kSmallScale);
    card.setZOrder(index);
    const auto steps = static_cast<float>(index);
    // The hidden back still marks the start of the row: the first card takes its place, and the
    // next ones follow 35 apart, downwards at the side and to the right elsewhere.
    card.setPosition(cardBack_->getPosition() +
                     (isAtSide() ? Vec2{0, -kHandStep * steps} : Vec2{kHandStep * steps, 0}));
  }
}

}  // namespace cardhall
