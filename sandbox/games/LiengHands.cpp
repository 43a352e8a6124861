#include "sandbox/games/LiengHands.h"

#include <algorithm>
#include <array>

namespace cardhall::sandbox {
namespace {

constexpr int kAce = 0;
constexpr int kJack = 10;
constexpr int kFaceValue = 10;

// The ace above the king.
int strength(int rankIndex) { return rankIndex == kAce ? Card::kRankCount : rankIndex; }

// Hearts, then diamonds, clubs and spades. The suits are indexed spade, club, heart, diamond.
int suitStrength(int suitIndex) {
  constexpr std::array kBySuit{0, 1, 3, 2};
  return kBySuit.at(static_cast<std::size_t>(suitIndex));
}

int value(int rankIndex) { return rankIndex >= kJack - 1 ? kFaceValue : rankIndex + 1; }

}  // namespace

LiengRank rankLiengHand(std::span<const Card> hand) {
  LiengRank rank;
  if (hand.size() != 3) return rank;
  std::vector<Card> cards(hand.begin(), hand.end());
  std::ranges::sort(cards, std::greater<>(), [](Card card) {
    return std::pair{strength(card.rankIndex()), suitStrength(card.suitIndex())};
  });
  for (const Card card : cards) rank.order.push_back(strength(card.rankIndex()));
  rank.suit = suitStrength(cards.front().suitIndex());

  std::array<int, 3> ranks{};
  std::ranges::transform(cards, ranks.begin(), &Card::rankIndex);
  std::ranges::sort(ranks);
  const bool isTriple = ranks[0] == ranks[2];
  // The ace ends a straight below the two or above the king; the queen, king and ace are the best.
  const bool isRun = ranks[1] == ranks[0] + 1 && ranks[2] == ranks[1] + 1;
  const bool isAceHigh = ranks == std::array{kAce, Card::kRankCount - 2, Card::kRankCount - 1};
  const bool isFaces = ranks[0] >= kJack;

  if (isTriple) {
    rank.kind = LiengRank::Kind::Triple;
  } else if (isRun || isAceHigh) {
    rank.kind = LiengRank::Kind::Straight;
    // Ace, two, three is the lowest.
    if (isRun && ranks[0] == kAce) rank.order = {2, 1, 0};
  } else if (isFaces) {
    rank.kind = LiengRank::Kind::Faces;
  } else {
    int sum = 0;
    for (const int rankIndex : ranks) sum += value(rankIndex);
    rank.points = sum % 10;
  }
  return rank;
}

int liengHandPicture(const LiengRank& rank) {
  switch (rank.kind) {
    case LiengRank::Kind::Triple: return 1;
    case LiengRank::Kind::Straight: return 2;
    case LiengRank::Kind::Faces: return 3;
    default: return 4;
  }
}

}  // namespace cardhall::sandbox
