// The plain values in which the Ba Cay controller and its view speak of the table.
#pragma once

#include "com/security/network/Gold.h"
#include "games/bacay_lieng_maubinh/bacay/rules/BaCayMoney.h"

namespace cardhall {

inline constexpr int kBaCayChairCount = 6;
inline constexpr int kBaCayHandSize = 3;
// The best hand but for three of a kind ("sap").
inline constexpr int kBaCayTopPoints = 10;
inline constexpr int kBaCaySideBetLevelCount = 2;

// As the server numbers them.
enum class BaCayPhase { None = -1, Betting = 2, Peeking = 3, Result = 4, Over = 5, Contest = 6 };

// The player's side bet with one other chair.
struct BaCaySideBet {
  // As the server numbers them.
  enum class Status { None, Offered, Invited, Agreed, Lapsed };

  Status status = Status::None;
  // An index of the room's two amounts.
  std::optional<int> level = {};
};

// How the dealer ("chuong") fared, as the server numbers it. Any other number is an ordinary win.
enum class BaCayDealerMark { Lost = 1, PaidEveryone = 2, BeatEveryone = 3 };

struct BaCayHandResult {
  int chair = 0;
  bool won = false;
  // Nothing where the server's number has no picture.
  std::optional<int> points;
  BaCayPayout payout;
};

}  // namespace cardhall
