/*
 * Lays out the cards of a seat in three containers, each keeping a list of its cards beside the
 * scene's own tree of nodes. The row and the pairs give their next free place in world space, so
 * that a card can be sent there before it is added; adding then converts that place back into the
 * area's own space. Leaving a list and leaving the scene are separate steps: some methods do both,
 * while others keep the node for a flight.
 */
#include "games/phom_chan/chan/view/ChanCardAreas.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"

namespace cardhall {
namespace {

// Nine cards stand side by side; the ninth at eight widths.
constexpr int kRowSpan = 8;
constexpr int kEatenColumns = 6;
// One card's height plus the 0.3 by which the upper card of a column is raised.
constexpr float kEatenHeight = 1.3F;
// How far up its column the eater's own card stands.
constexpr float kEatenRise = 0.3F;
constexpr int kThrowRowLength = 10;
constexpr int kFanStep = 13;
constexpr int kFanShift = 6;
constexpr Vec2 kFanAnchor{0, -0.1F};
constexpr Vec2 kLowFanAnchor{0.5F, -0.2F};
constexpr float kDealStagger = 0.1F;

void removeAll(ChanCards& cards) {
  for (const auto& card : cards) card->removeFromParent();
  cards.clear();
}

// Matches the node itself, not the card's id, and leaves the node in the scene.
void erase(ChanCards& cards, const ChanCardSprite& card) {
  std::erase_if(cards, [&](const auto& each) { return each.get() == &card; });
}

Ref<ChanCardSprite> find(const ChanCards& cards, ChanCard card) {
  const auto found = std::ranges::find_if(cards, [&](const auto& each) { return each->getCard() == card; });
  return found == cards.end() ? nullptr : *found;
}

}  // namespace

// Measured on the back, which is also what setCardScale sizes a card by.
Size chanCardSize(float scale) { return Sprite::create(art::kChanBack)->getContentSize() * scale; }

ThrowCardArea::ThrowCardArea() : cardSize_(chanCardSize(ChanCardSprite::THROW_AND_EATE_SCALE)) {
  place(anchor::kBottomLeft, {});
  setContentSize({kThrowRowLength * cardSize_.width * scaleRatio, cardSize_.height * scaleRatio});
}

// Leftwards, a card hangs by its bottom right corner, so that the first one ends at the origin
// instead of starting there.
Vec2 ThrowCardArea::getNextAnchorPoint() const { return direction_ == 1 ? anchor::kBottomLeft : Vec2{1, 0}; }

Vec2 ThrowCardArea::getNextPosition() const {
  // From the ninth card on, the place stays at eight widths, the fixed end of the row.
  const int slots = std::min(static_cast<int>(cards_.size()), kRowSpan);
  return convertToWorldSpace({static_cast<float>(direction_ * slots) * cardSize_.width * scaleRatio, 0});
}

void ThrowCardArea::addCard(const Ref<ChanCardSprite>& card) {
  if (static_cast<int>(cards_.size()) >= kCapacity) return card->removeFromParent();
  // A motion still running would go on moving the card after it is placed.
  card->stopAllActions();
  card->setAnchorPoint(getNextAnchorPoint());
  card->setRotation(0);
  card->setCardScale(ChanCardSprite::THROW_AND_EATE_SCALE);
  // Must come before the card joins cards_, whose size decides the next place.
  card->setPosition(convertToNodeSpace(getNextPosition()));
  addChild(card);
  cards_.push_back(card);
  calculatingSize();
  reloadPosition();
}

void ThrowCardArea::calculatingSize() {
  const int slots = std::min(static_cast<int>(cards_.size()), kRowSpan);
  setContentSize({static_cast<float>(slots) * cardSize_.width * scaleRatio, cardSize_.height * scaleRatio});
}

void ThrowCardArea::reloadPosition() {
  const int count = static_cast<int>(cards_.size());
  const float width = cardSize_.width * scaleRatio;
  // With a width of 30 and 13 cards, the step is 8 * 30 / 12 = 20, so the last card still belongs
  // at 240. The division is reached only with nine or more cards, so count - 1 is never zero. The
  // step is cut to a whole number.
  const int step =
      count <= kRowSpan ? static_cast<int>(width) : static_cast<int>(kRowSpan * width / static_cast<float>(count - 1));
  for (int i = 0; i < count; ++i) {
    // The last card is skipped because addCard has just put it at its exact place, free of the
    // rounding in the step.
    if (i + 1 < count) cards_[i]->setPositionX(static_cast<float>(i * direction_ * step));
    cards_[i]->setZOrder(i);
  }
}

// Only takes the card off the list: its node stays, and the others keep their places until the
// next addCard spaces the row again.
void ThrowCardArea::removeCard(const ChanCardSprite& card) {
  erase(cards_, card);
  calculatingSize();
}

void ThrowCardArea::removeCards(ChanCard card) {
  std::erase_if(cards_, [&](const auto& each) {
    if (each->getCard() != card) return false;
    each->removeFromParent();
    return true;
  });
  calculatingSize();
}

Ref<ChanCardSprite> ThrowCardArea::getCard(ChanCard card) const { return find(cards_, card); }

void ThrowCardArea::resetUI() {
  removeAll(cards_);
  calculatingSize();
}

EatedCardArea::EatedCardArea() : cardSize_(chanCardSize(ChanCardSprite::THROW_AND_EATE_SCALE)) {
  place(anchor::kBottomLeft, {});
  setContentSize({kEatenColumns * cardSize_.width * scaleRatio, kEatenHeight * cardSize_.height * scaleRatio});
}

Vec2 EatedCardArea::getNextAnchorPoint() const { return direction_ == 1 ? anchor::kBottomLeft : Vec2{1, 0}; }

std::vector<Vec2> EatedCardArea::getNextPosition(int count) const {
  // A column for each pair that is there.
  const int pairs = static_cast<int>(cards_.size()) / 2;
  const auto column = static_cast<float>(pairs);
  // The top card is raised by 0.3 of a height whatever the count: two cards are 0.3 apart, three
  // are 0.15 apart. A single card has no gap to divide.
  const float rise = count > 1 ? kEatenRise / static_cast<float>(count - 1) : 0;
  std::vector<Vec2> positions;
  // A negative count would turn into a huge size here, hence the floor of zero.
  positions.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    positions.push_back(convertToWorldSpace({static_cast<float>(direction_) * column * cardSize_.width * scaleRatio,
                                             static_cast<float>(i) * cardSize_.height * rise * scaleRatio}));
  }
  return positions;
}

void EatedCardArea::addCards(const ChanCards& cards) {
  if (cards.empty()) return;
  if (static_cast<int>(cards_.size()) >= kCapacity) {
    for (const auto& card : cards) card->removeFromParent();
    return;
  }
  // Read before the new cards join cards_, since the number of pairs held picks the column: with
  // four cards held, the new pair goes to column 2, counted from 0.
  const auto positions = getNextPosition(static_cast<int>(cards.size()));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const auto& card = cards[i];
    card->stopAllActions();
    card->setAnchorPoint(getNextAnchorPoint());
    card->setRotation(0);
    card->setCardScale(ChanCardSprite::THROW_AND_EATE_SCALE);
    card->setPosition(convertToNodeSpace(positions[i]));
    // The first card gets the highest z-order, 4, and each one after it a lower one.
    addChild(card, 4 - static_cast<int>(i));
  }
  // Counts the pairs held before this one; the 1 added below is the new column.
  const int pairs = static_cast<int>(cards_.size()) / 2;
  const auto columns = static_cast<float>(pairs + 1);
  setContentSize({cardSize_.width * columns, kEatenHeight * cardSize_.height});
  cards_.insert(cards_.end(), cards.begin(), cards.end());
}

void EatedCardArea::resetUI() { removeAll(cards_); }

ChanHandCard::ChanHandCard() {
  setContentSize({});
  setTouchPriority(-1000);
}

// Three cards stand at -13, 0 and 13 degrees: 13 * 3 / 2 is cut to 19, and 0 - 19 + 6 = -13. The
// shift makes up for half a step, rounded down, so that the fan is centred to within a degree.
int ChanHandCard::getGocMotQuanBai(int index, int count) { return kFanStep * index - kFanStep * count / 2 + kFanShift; }

void ChanHandCard::setCardsWithAnimation(const std::vector<ChanCard>& cards) { fan(cards, kFanAnchor, true); }

void ChanHandCard::setCards(const std::vector<ChanCard>& cards) { fan(cards, kLowFanAnchor, false); }

void ChanHandCard::fan(const std::vector<ChanCard>& cards, Vec2 pivot, bool isDealt) {
  resetUI();
  // Cards beyond the twentieth are left out of the fan.
  const int count = std::min(static_cast<int>(cards.size()), kCapacity);
  for (int i = 0; i < count; ++i) {
    if (!cards[i].isCard()) continue;
    // All cards are put at the same point, and only the rotation about the pivot spreads them.
    const auto card = addAt(ChanCardSprite::create(cards[i], true), pivot, {});
    card->setRotation(static_cast<float>(getGocMotQuanBai(i, count)));
    card->setClickListener(guarded(this, &ChanHandCard::onCardClick));
    // Card 0 appears at once and the twentieth after 1.9 seconds.
    if (isDealt) card->showDelay(static_cast<float>(i) * kDealStagger);
    cards_.push_back(card);
  }
}

void ChanHandCard::reloadRotationAllCard() {
  // Counts only the cards still held, so gaps left by empty slots or by cards taken away close up.
  const int count = static_cast<int>(cards_.size());
  for (int i = 0; i < count; ++i) {
    cards_[i]->setSelected(false);
    cards_[i]->setRotation(static_cast<float>(getGocMotQuanBai(i, count)));
  }
  selected_ = {};
}

void ChanHandCard::onCardClick(ChanCardSprite& card) {
  ChanCardSprite* previous = selected_.get();
  // The old selection is dropped before the comparison, so a second tap on the same card has only
  // to forget it.
  if (previous) previous->setSelected(false);
  if (previous == &card) {
    selected_ = {};
    return;
  }
  card.setSelected(true);
  selected_ = &card;
}

Ref<ChanCardSprite> ChanHandCard::getCard(ChanCard card) const { return find(cards_, card); }

void ChanHandCard::takeCard(const ChanCardSprite& card) {
  // Otherwise getSelectedCard could still return a card that has left the hand.
  if (selected_.get() == &card) selected_ = {};
  erase(cards_, card);
}

void ChanHandCard::resetUI() {
  removeAll(cards_);
  selected_ = {};
  // Cards in flight too.
  removeAllChildren();
}

}  // namespace cardhall
