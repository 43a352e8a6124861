/*
 * Sorts cards into kinds of play by folding their numbers into bit sets, then comparing the sets
 * and the card count. kindOf makes that choice, and classify adds the number and suit by which the
 * rules compare plays. The game decides whether pair runs and wrapping straights exist at all.
 */
#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

#include <algorithm>
#include <bit>

namespace cardhall {
namespace {

// A set of numbers has one bit for each.
constexpr unsigned bitOf(int number) { return 1U << number; }

constexpr unsigned kThreeBit = bitOf(SheddingCards::kThree);
constexpr unsigned kAceBit = bitOf(SheddingCards::kAce);
constexpr unsigned kTwoBit = bitOf(SheddingCards::kTwo);

// A two ("heo") never joins an ordinary straight or a pair run.
bool isRun(unsigned numbers) {
  // Shifting out the low zeros leaves solid ones for a run, and adding 1 to those gives a single
  // bit. 5 6 7 gives 111, then 1000; 5 7 gives 101, then 110. The set must not be empty, or the
  // shift would be as wide as the type.
  return !(numbers & kTwoBit) && std::has_single_bit((numbers >> std::countr_zero(numbers)) + 1);
}

bool isWrappingRun(unsigned numbers) {
  // The ace may be there or not: A 2 3 4 and 2 3 4 both leave 3 4 to be checked. K A 2 fails for
  // want of a three.
  return (numbers & kTwoBit) && (numbers & kThreeBit) && isRun(numbers & ~(kTwoBit | kAceBit));
}

SheddingKind pairRunKind(int pairs) {
  switch (pairs) {
    case 3: return SheddingKind::ThreePairs;
    case 4: return SheddingKind::FourPairs;
    case 5: return SheddingKind::FivePairs;
    default: return SheddingKind::Invalid;
  }
}

}  // namespace

SheddingKind SheddingLogic::kindOf(View cards) const {
  if (cards.empty()) return SheddingKind::Invalid;
  if (cards.size() == 1) return SheddingKind::Single;

  unsigned held = 0;
  unsigned paired = 0;
  for (Card card : cards) {
    // Has to come before the number is added to `held`, or every card would pair with itself.
    paired |= held & bitOf(getNum(card));
    held |= bitOf(getNum(card));
  }
  const int size = static_cast<int>(cards.size());
  const int numbers = std::popcount(held);

  if (numbers == 1) return size <= Card::kSuitCount ? SheddingKind::Group : SheddingKind::Invalid;
  // Each number occurs at least twice and the size is twice their count, so each occurs exactly
  // twice. 3 3 3 4 5 5 has the right size but fails because 4 is unpaired.
  if (hasPairRuns() && paired == held && size == 2 * numbers && isRun(held)) return pairRunKind(numbers);
  const bool consecutive = isRun(held) || (hasWrappingStraights() && isWrappingRun(held));
  return size >= 3 && size == numbers && consecutive ? SheddingKind::Straight : SheddingKind::Invalid;
}

SheddingPlay SheddingLogic::classify(View cards) const {
  SheddingPlay play{.kind = kindOf(cards), .size = static_cast<int>(cards.size())};
  // Returning here also keeps an empty list away from max, which needs a card.
  if (play.kind == SheddingKind::Invalid) return play;
  const Card top = std::ranges::max(cards);
  play.number = play.isPairRun() ? getNum(top) : GetMinNumber(cards);
  play.topSuit = getType(top);
  return play;
}

SheddingEffectClass SheddingLogic::getTypeGroupCard(View cards) const {
  switch (kindOf(cards)) {
    case SheddingKind::ThreePairs: return SheddingEffectClass::ThreePairs;
    case SheddingKind::FourPairs: return SheddingEffectClass::FourPairs;
    case SheddingKind::FivePairs: return SheddingEffectClass::FivePairs;
    default: break;
  }
  // Comes before the count of twos, so that four twos are FourOfAKind and not Plain.
  if (IsTuQuy(cards)) return SheddingEffectClass::FourOfAKind;
  switch (GetCountCard(cards, kTwo)) {
    case 2: return SheddingEffectClass::TwoTwos;
    case 3: return SheddingEffectClass::ThreeTwos;
    default: return SheddingEffectClass::Plain;
  }
}

int SheddingLogic::compareSequence(View a, View b) {
  // Two wrapping straights are level only when both have an ace or both lack one. A 2 3 against 2
  // 3 4 gives -1 either way round, so this cannot serve as a sorting order.
  if (Has2(a) && Has2(b)) return CheckDoubleCardNumber(a, kAce) == CheckDoubleCardNumber(b, kAce) ? 0 : -1;
  if (Has2(a)) return -1;
  if (Has2(b)) return 1;
  return std::clamp(GetMaxNumber(a) - GetMaxNumber(b), -1, 1);
}

}  // namespace cardhall
