/*
 * Turns ids into cards, and draws one card as a node whose single child picture is swapped between
 * back and face. Changes of side go through show(), which picks the picture by the deck's style
 * and fits it to the node's width.
 */
#include "games/table/CardSprite.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace cardhall {

namespace art {
constexpr char kCardFace[] = "contentUI/common/card/Cards_{}_{}.png";
}

namespace {

constexpr std::array kRankNames{"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
constexpr float kQuarterTurn = 0.25F;

}  // namespace

// An id that names no card stays as an empty entry, so each position matches the one in `ids`.
std::vector<MaybeCard> toCards(const std::vector<int>& ids) {
  std::vector<MaybeCard> cards;
  cards.reserve(ids.size());
  for (const int id : ids) cards.push_back(Card::fromId(id));
  return cards;
}

std::vector<Card> toKnownCards(const std::vector<int>& ids) {
  std::vector<Card> cards;
  for (const int id : ids) {
    if (const auto card = Card::fromId(id)) cards.push_back(*card);
  }
  return cards;
}

std::string DeckStyle::getPicture(MaybeCard card) const {
  if (!card) return back;
  // The index is shifted by the lowest rank and wraps after the king: with lowestRank 3, index 0
  // gives "3" and index 11 gives (11 + 2) % 13 = 0, the ace.
  return fmt::format(art::kCardFace, suits[card->suitIndex()],
                     kRankNames[(card->rankIndex() + lowestRank - 1) % Card::kRankCount]);
}

CardSprite::CardSprite(const DeckStyle& style, MaybeCard card)
    : style_(style), card_(card), picture_(addChild(Sprite::create(style.back))) {
  // The size has to be set first, since getCenter() and the scale in show() are worked out from
  // it.
  Node::setContentSize(style.size == Size{} ? picture_->getContentSize() : style.size);
  setAnchorPoint(anchor::kCenter);
  setCascading(true);
  picture_->setPosition(getCenter());
  show(std::nullopt);
}

void CardSprite::setCard(MaybeCard card) {
  card_ = card;
  setCardStatus(isFaceUp_);
}

void CardSprite::setCardStatus(bool isFaceUp) {
  isFaceUp_ = isFaceUp && card_;
  // openCard() may be halfway through its turn. Left running, it would show the face later,
  // whatever side is set here, and the picture could stay tilted.
  picture_->stopAllActions();
  picture_->setTurn({});
  show(isFaceUp_ ? card_ : std::nullopt);
}

void CardSprite::openCard() {
  setVisible(true);
  setCardStatus(false);
  isFaceUp_ = card_.has_value();
  // The picture changes at 90 degrees, when it is edge-on and the swap can't be seen. The second
  // half starts from -90, so that the face ends unturned and not mirrored.
  picture_->runAction(
      sequence(turnSideways(kQuarterTurn, 0, 90), call([this] { show(card_); }), turnSideways(kQuarterTurn, -90, 0)));
}

void CardSprite::setHighLight(bool isHighlighted) {
  isHighlighted_ = isHighlighted;
  picture_->setColor(isHighlighted ? style_.highlight : color::kWhite);
}

bool CardSprite::touchBegan(const Touch& touch) {
  if (!isShown() || !containsWorldPoint(touch.location)) return false;
  report(callbacks_.began, touch);
  return true;
}

void CardSprite::show(MaybeCard side) {
  picture_->setPicture(style_.getPicture(side));
  // One scale serves both directions, so the height follows the picture's own proportions. A
  // picture without width would mean a division by zero.
  if (picture_->getWidth() > 0) picture_->setScale(getWidth() / picture_->getWidth());
}

void CardSprite::report(const TouchCallback& callback, const Touch& touch) {
  // A copy, since the callback may replace itself.
  if (callback) TouchCallback{callback}(*this, touch);
}

}  // namespace cardhall
