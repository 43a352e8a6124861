// The bets that lie on a Xoc Dia table, in the order in which they were placed.
#pragma once

#include <map>
#include <vector>

#include "com/security/network/Gold.h"
#include "games/xocdia_taixiu/xocdia/rules/XocDiaDoor.h"

namespace cardhall::sandbox {

class XocDiaBets {
 public:
  // A little under the true odds of 15 and 3 to one, which is the dealer's edge.
  static constexpr XocDiaRatios kRatios{.evenOdd = 1, .fourOfAColour = 12, .threeOfAColour = 2.5F};

  struct Bet {
    int seat;
    XocDiaDoor door;
    Gold amount;
  };

  struct Outcome {
    Gold staked = 0;
    // Winnings less lost stakes.
    Gold won = 0;
  };

  void add(const Bet& bet) { bets_.push_back(bet); }
  void clear() { bets_.clear(); }

  Gold total(XocDiaDoor door) const;
  Gold stake(int seat, XocDiaDoor door) const;
  // The most that any result would have to pay, were this bet placed too.
  Gold exposureWith(const Bet& bet) const;

  // Takes off all of a seat's bets, and answers their sum.
  Gold withdraw(int seat);
  // Takes that much off a door, the latest bets first. Answers each seat's part.
  std::map<int, Gold> refund(XocDiaDoor door, Gold amount);
  // For each seat that has a bet.
  std::map<int, Outcome> settle(XocDiaDoor result) const;

 private:
  std::vector<Bet> bets_;
};

}  // namespace cardhall::sandbox
