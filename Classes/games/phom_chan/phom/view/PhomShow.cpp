/*
 * Lays shown melds out as rows of small overlapping cards and keeps the rules' picture of them in
 * step. melds_ and rows_ run in parallel, one index standing for the same meld as values and as
 * sprites, so addPhom, spendCard and reload change both together. findMeldFor answers which meld
 * would take a card, while spendCard finds its meld through a card already in it.
 */
#include "games/phom_chan/phom/view/PhomShow.h"

#include <algorithm>

#include "games/phom_chan/phom/rules/TalaLogic.h"

namespace cardhall {
namespace {

constexpr float kCardWidth = 120;
constexpr float kCardHeight = 161;
constexpr int kRowZ = 10;
constexpr int kBaseZ = 100;

}  // namespace

Vec2 PhomShow::slot(int indexInMeld, int meldIndex) const {
  return {kCardStep * static_cast<float>(indexInMeld), kRowStep * static_cast<float>(meldIndex)};
}

std::vector<Ref<PhomCard>> PhomShow::addPhom(const TalaSuit& meld) {
  const int row = static_cast<int>(melds_.size());
  std::vector<Ref<PhomCard>> cards;
  for (const TalaCard& value : meld.cards()) {
    const int index = static_cast<int>(cards.size());
    const auto card = PhomCard::create(value.value());
    card->setScale(PhomCard::kSmallScale);
    card->setPosition(slot(index, row));
    // Depth rises by one per card and falls by ten per row: card 2 of row 1 gets 2 - 10 + 100 =
    // 92, behind all of row 0, which starts at 100. This holds for rows of up to ten cards.
    cards.push_back(addChild(card, index - kRowZ * row + kBaseZ));
  }
  const float width = kCardStep * static_cast<float>(cards.size()) + kCardWidth * PhomCard::kSmallScale;
  const float height = kRowStep * static_cast<float>(row) + kCardHeight * PhomCard::kSmallScale;
  // Grows to fit the widest and highest row and does not shrink until reload.
  setContentSize({std::max(getWidth(), width), std::max(getHeight(), height)});
  melds_.push_back(meld);
  rows_.push_back(cards);
  return cards;
}

Ref<PhomCard> PhomShow::spendCard(Card card, Card target) {
  const auto meld = std::ranges::find_if(melds_, [&](const TalaSuit& each) { return each.contains(target); });
  // A card that the meld already holds also gives null, so laying it off a second time adds no
  // second sprite.
  if (meld == melds_.end() || meld->contains(card)) return nullptr;
  const auto row = static_cast<std::size_t>(meld - melds_.begin());
  meld->add(TalaCard(card));
  // The others keep their places; the new card takes the next one.
  auto& cards = rows_[row];
  const int index = static_cast<int>(cards.size());
  auto sprite = PhomCard::create(card);
  sprite->setScale(PhomCard::kSmallScale);
  sprite->setPosition(slot(index, static_cast<int>(row)));
  cards.push_back(addChild(sprite, index - kRowZ * static_cast<int>(row) + kBaseZ));
  const float width = kCardStep * static_cast<float>(cards.size()) + kCardWidth * PhomCard::kSmallScale;
  setContentSize({std::max(getWidth(), width), getHeight()});
  return sprite;
}

void PhomShow::pushPhomList(const std::vector<TalaSuit>& melds) {
  for (const TalaSuit& meld : melds) addPhom(meld);
}

void PhomShow::reload() {
  melds_.clear();
  rows_.clear();
  removeAllChildren();
  setContentSize({});
}

int PhomShow::findMeldFor(Card card) const {
  for (int index = 0; index < std::ssize(melds_); ++index) {
    if (TalaLogic::kiemTraGuiBai(melds_, card, index)) return index;
  }
  return -1;
}

}  // namespace cardhall
