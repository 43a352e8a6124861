/*
 * Stores a set of cards as one bit for each card id, and uses such sets to remove repeats from a
 * list. Being eaten plays no part in membership.
 */
#include "games/phom_chan/phom/rules/TalaCard.h"

#include <algorithm>

namespace cardhall {
namespace {

// The id must lie below Card::kDeckSize, or the bitset calls throw.
std::size_t bitOf(TalaCard card) { return static_cast<std::size_t>(card.getId()); }

}  // namespace

bool TalaCardSet::insert(TalaCard card) {
  const bool isNew = !contains(card);
  ids_.set(bitOf(card));
  return isNew;
}

void TalaCardSet::insert(const TalaCards& cards) {
  for (TalaCard card : cards) insert(card);
}

bool TalaCardSet::erase(TalaCard card) {
  const bool wasThere = contains(card);
  ids_.reset(bitOf(card));
  return wasThere;
}

bool TalaCardSet::contains(TalaCard card) const { return ids_.test(bitOf(card)); }

TalaCards distinctCards(const TalaCards& cards) {
  // Collected in a pass of its own, since a plain copy may come before the eaten one.
  TalaCardSet eaten;
  for (TalaCard card : cards) {
    if (card.isEaten()) eaten.insert(card);
  }
  TalaCardSet seen;
  TalaCards distinct;
  for (TalaCard card : cards) {
    if (seen.insert(card)) distinct.emplace_back(card.value(), eaten.contains(card));
  }
  return distinct;
}

int countEaten(const TalaCards& cards) { return static_cast<int>(std::ranges::count_if(cards, &TalaCard::isEaten)); }

}  // namespace cardhall
