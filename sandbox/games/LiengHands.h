// How Lieng ranks three cards, from three of a kind ("sap") down to the points of an ordinary hand.
#pragma once

#include <compare>
#include <span>
#include <tuple>
#include <vector>

#include "games/table/rules/Card.h"

namespace cardhall::sandbox {

// Cards are numbered as the Lieng table shows them: rank index 0 is the ace, 12 the king.
struct LiengRank {
  enum class Kind { Points, Faces, Straight, Triple };

  Kind kind = Kind::Points;
  // Of an ordinary hand: the last digit of its sum, the ace counting one and a face ten.
  int points = 0;
  // The ranks that break a tie, the best first, the ace high; then the suit of the best card.
  std::vector<int> order;
  int suit = 0;

  auto operator<=>(const LiengRank& other) const {
    return std::tie(kind, points, order, suit) <=> std::tie(other.kind, other.points, other.order, other.suit);
  }
};

LiengRank rankLiengHand(std::span<const Card> hand);

// The number of the hand's picture on the table: 1 three of a kind, 2 a straight, 3 three faces, 4 points.
int liengHandPicture(const LiengRank& rank);

}  // namespace cardhall::sandbox
