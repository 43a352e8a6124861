// Tells what kind of play some cards make, in Tien Len or in Sam.
#pragma once

#include "games/tienlen_sam/shedding/rules/SheddingCards.h"

namespace cardhall {

enum class SheddingGame { TienLen, Sam };

enum class SheddingKind {
  Straight = 1,
  Group = 2,  // A pair, a triple or four of a kind.
  Invalid = 3,
  Single = 4,
  FourPairs = 5,
  FivePairs = 6,
  ThreePairs = 7,
};

// Chooses the banner and the sound of a play that lands on the pile.
enum class SheddingEffectClass {
  Plain = 3,
  FourPairs = 5,
  FivePairs = 6,
  ThreePairs = 7,
  ThreeTwos = 8,
  TwoTwos = 9,
  FourOfAKind = 10,
};

// All that decides whether one play beats another.
struct SheddingPlay {
  SheddingKind kind = SheddingKind::Invalid;
  int size = 0;
  int number = -1;  // The highest of a pair run, the lowest of any other play.
  int topSuit = 0;  // The suit of the highest card.

  // "Doi thong": three to five pairs of consecutive numbers.
  constexpr bool isPairRun() const {
    return kind == SheddingKind::ThreePairs || kind == SheddingKind::FourPairs || kind == SheddingKind::FivePairs;
  }
  constexpr bool isFourOfAKind() const { return kind == SheddingKind::Group && size == Card::kSuitCount; }
};

// No answer depends on the order of the cards.
class SheddingLogic : public SheddingCards {
 public:
  constexpr explicit SheddingLogic(SheddingGame game) : game_(game) {}

  constexpr SheddingGame game() const { return game_; }
  constexpr bool hasPairRuns() const { return game_ == SheddingGame::TienLen; }
  // A-2-3... and 2-3-4...
  constexpr bool hasWrappingStraights() const { return game_ == SheddingGame::Sam; }

  SheddingPlay classify(View cards) const;
  SheddingKind GetGroupKind(View cards) const { return classify(cards).kind; }
  int GetNumber(View cards) const { return classify(cards).number; }
  int GetBiggestType(View cards) const { return classify(cards).topSuit; }
  bool HasDoiThong(View cards) const { return classify(cards).isPairRun(); }
  SheddingEffectClass getTypeGroupCard(View cards) const;

  // Sam's order of two straights of one length: 1 when `a` beats `b`, 0 when they are level, otherwise -1. A wrapping
  // straight beats nothing, not even another.
  static int compareSequence(View a, View b);

 private:
  SheddingKind kindOf(View cards) const;

  SheddingGame game_;
};

struct TLMNLogic : SheddingLogic {
  constexpr TLMNLogic() : SheddingLogic(SheddingGame::TienLen) {}
};

struct SAMLogic : SheddingLogic {
  constexpr SAMLogic() : SheddingLogic(SheddingGame::Sam) {}
};

}  // namespace cardhall
