// The plain values in which the Lieng controller and its view speak of the table.
#pragma once

#include "games/bacay_lieng_maubinh/lieng/LiengMessages.h"
#include "games/table/CardSprite.h"

namespace cardhall {

inline constexpr int kLiengChairCount = 6;
inline constexpr int kLiengHandSize = 3;

// The raise of each stop of the slider, in table bets. The x20 button raises by the next.
inline constexpr std::array<int, 4> kLiengRaiseStops{1, 2, 5, 10};

// The amounts of the four stops.
std::vector<Gold> getRaiseAmounts(Gold tableBet);
// A hand point with a picture, or nothing.
std::optional<LiengHandPoint> toHandPoint(int point);
// No more than a hand's cards; those out of range lie face down.
std::vector<MaybeCard> toHand(const std::vector<LiengCardLogic>& cards);
std::vector<MaybeCard> toHand(const LiengHand& cards);

struct LiengSeatResult {
  bool isWinner = false;
  std::optional<LiengHandPoint> point;
};

// What a watcher or a returning player is shown of one chair.
struct LiengSeatSnapshot {
  int chair = 0;
  std::vector<MaybeCard> cards;
  LiengAction action = LiengAction::None;
  Gold bet = 0;
};

}  // namespace cardhall
