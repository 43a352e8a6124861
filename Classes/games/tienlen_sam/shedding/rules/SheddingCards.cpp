/*
 * Answers questions about a list of cards by counting numbers and comparing cards by strength. The
 * lists may come in any order, and those that need order sort a copy. Most of the group questions
 * rest on GetCountCard, whose -1 for an empty list callers have to allow for.
 */
#include "games/tienlen_sam/shedding/rules/SheddingCards.h"

#include <algorithm>
#include <iterator>

namespace cardhall {

SheddingCards::List SheddingCards::sortCards(View cards) {
  List sorted(cards.begin(), cards.end());
  std::ranges::sort(sorted);
  return sorted;
}

SheddingCards::List SheddingCards::GetCardNumber(View cards, int number) {
  List found;
  std::ranges::copy_if(cards, std::back_inserter(found), [number](Card card) { return getNum(card) == number; });
  return found;
}

std::optional<Card> SheddingCards::GetCardById(View cards, int id) {
  const auto card = Card::fromId(id);
  // An id that makes no card and a card that is not in the list both give nullopt.
  return card && checkIn(*card, cards) ? card : std::nullopt;
}

bool SheddingCards::checkIn(Card card, View cards) { return std::ranges::find(cards, card) != cards.end(); }

// One card of the number is enough, whatever the name suggests. Comparing with 0 by greater-than
// also turns the -1 of an empty list into false.
bool SheddingCards::CheckDoubleCardNumber(View cards, int number) { return GetCountCard(cards, number) > 0; }

int SheddingCards::GetCountCard(View cards, int number) {
  return cards.empty() ? -1 : static_cast<int>(std::ranges::count(cards, number, getNum));
}

int SheddingCards::GetMaxID(View cards) { return cards.empty() ? -1 : std::ranges::max(cards).id(); }

int SheddingCards::GetMinID(View cards) { return cards.empty() ? -1 : std::ranges::min(cards).id(); }

int SheddingCards::GetMaxNumber(View cards) { return cards.empty() ? -1 : getNum(std::ranges::max(cards)); }

int SheddingCards::GetMinNumber(View cards) { return cards.empty() ? -1 : getNum(std::ranges::min(cards)); }

int SheddingCards::GetType(View cards) {
  int sum = 0;
  for (Card card : cards) sum += getType(card);
  return sum;
}

bool SheddingCards::isOneNumber(View cards) {
  // The empty check must come first, because front() needs a card.
  return !cards.empty() && GetCountCard(cards, getNum(cards.front())) == std::ssize(cards);
}

bool SheddingCards::IsTuQuy(View cards) { return cards.size() == Card::kSuitCount && isOneNumber(cards); }

bool SheddingCards::HasTuQuy(View cards) {
  return std::ranges::any_of(cards, [cards](Card card) { return CardInFour(cards, getNum(card)); });
}

// Other cards may be in the list too, whereas IsTuQuy wants exactly these four.
bool SheddingCards::CardInFour(View cards, int number) { return GetCountCard(cards, number) == Card::kSuitCount; }

bool SheddingCards::Has3Spade(View cards) { return checkIn(Card::of(0, 0), cards); }

bool SheddingCards::Has2(View cards) { return std::ranges::any_of(cards, isTwo); }

// all_of is true for an empty list, hence the separate check.
bool SheddingCards::is2Last(View cards) { return !cards.empty() && std::ranges::all_of(cards, isTwo); }

bool SheddingCards::HasSixPair(View cards) {
  constexpr std::size_t kPairedCards = 12;
  const List sorted = sortCards(cards);
  const auto pairsOffFrom = [&sorted](std::size_t first) {
    if (sorted.size() < first + kPairedCards) return false;
    // Pairs need not be consecutive, and four of a kind counts as two of them.
    for (std::size_t i = first; i < first + kPairedCards; i += 2) {
      if (getNum(sorted[i]) != getNum(sorted[i + 1])) return false;
    }
    return true;
  };
  // Starting at 1 needs thirteen cards and skips an odd lowest one, as in 3 4 4 5 5 and so on;
  // starting at 0 leaves an odd highest one over.
  return pairsOffFrom(0) || pairsOffFrom(1);
}

}  // namespace cardhall
