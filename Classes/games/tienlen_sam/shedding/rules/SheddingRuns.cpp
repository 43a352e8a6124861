/*
 * Finds straights and pair runs in a hand, either as cards or as numbers. extendUpward and
 * pairRuns need the hand in ascending order, while the others count cards and take any order.
 */
#include "games/tienlen_sam/shedding/rules/SheddingRuns.h"

#include <algorithm>
#include <utility>

namespace cardhall {

void SheddingRuns::extendUpward(List& straight, View sortedHand, std::size_t size) {
  for (Card card : sortedHand) {
    // Twos end a sorted hand, so nothing after the first can extend the straight. The straight
    // must already hold a card for back() to read.
    if (straight.size() >= size || isTwo(card)) return;
    if (getNum(card) == getNum(straight.back()) + 1) straight.push_back(card);
  }
}

std::vector<SheddingRuns::List> SheddingRuns::pairRuns(View sortedHand) {
  constexpr std::size_t kShortestRun = 6;
  std::vector<List> runs;
  for (std::size_t start = 0; start + kShortestRun <= sortedHand.size(); ++start) {
    List run;
    int wanted = getNum(sortedHand[start]);
    for (std::size_t i = start; i + 1 < sortedHand.size() && wanted < kTwo; ++i) {
      // Skips the spare cards of a number already paired: 3 3 3 4 4 5 5 still gives a run from the
      // first three, and another from the second.
      if (getNum(sortedHand[i]) < wanted) continue;
      if (getNum(sortedHand[i + 1]) != wanted) break;
      run.push_back(sortedHand[i]);
      run.push_back(sortedHand[i + 1]);
      ++wanted;
    }
    if (run.size() >= kShortestRun) runs.push_back(std::move(run));
  }
  return runs;
}

std::vector<int> SheddingRuns::ArrayPair(View hand) {
  std::vector<int> numbers;
  for (int number = kAce; number >= kThree; --number) {
    if (GetCountCard(hand, number) >= 2) numbers.push_back(number);
  }
  return numbers;
}

std::vector<int> SheddingRuns::pairRunTops(View hand, int pairs) {
  const std::vector<int> numbers = ArrayPair(hand);
  const auto length = static_cast<std::size_t>(pairs);
  std::vector<int> tops;
  for (std::size_t i = 0; i + length <= numbers.size(); ++i) {
    // The numbers are distinct and descending, so a spread of pairs - 1 means no gap. For three
    // pairs, 9 8 7 5 gives top 9 (9 - 7 = 2) but not 8 (8 - 5 = 3).
    if (numbers[i] - numbers[i + length - 1] == pairs - 1) tops.push_back(numbers[i]);
  }
  return tops;
}

bool SheddingRuns::isInPairRun(View hand, int number, int pairs) {
  // For top 9 and three pairs this accepts 7, 8 and 9.
  return std::ranges::any_of(pairRunTops(hand, pairs), [=](int top) { return number <= top && number > top - pairs; });
}

}  // namespace cardhall
