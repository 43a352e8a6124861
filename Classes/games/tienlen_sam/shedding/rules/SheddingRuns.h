// Finds straights and runs of consecutive pairs in a hand.
#pragma once

#include <cstddef>
#include <vector>

#include "games/tienlen_sam/shedding/rules/SheddingCards.h"

namespace cardhall {

struct SheddingRuns : SheddingCards {
  // Lengthens a straight with the lowest suit of each following number in a sorted hand, to at most `size` cards.
  static void extendUpward(List& straight, View sortedHand, std::size_t size = Card::kRankCount);

  // The longest run of three pairs or more that starts at each pair of a sorted hand, lowest first. They may overlap.
  static std::vector<List> pairRuns(View sortedHand);

  // The numbers below the two of which the hand has a pair, highest first.
  static std::vector<int> ArrayPair(View hand);
  // The top number of every stretch of `pairs` consecutive pairs in the hand, highest first.
  static std::vector<int> pairRunTops(View hand, int pairs);

  // Whether the number is part of so many consecutive pairs.
  static bool CardIn3Pair(View hand, int number) { return isInPairRun(hand, number, 3); }
  static bool CardIn4Pair(View hand, int number) { return isInPairRun(hand, number, 4); }
  static bool CardIn5Pair(View hand, int number) { return isInPairRun(hand, number, 5); }

 private:
  static bool isInPairRun(View hand, int number, int pairs);
};

}  // namespace cardhall
