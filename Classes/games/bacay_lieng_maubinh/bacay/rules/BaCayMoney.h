// The sums of a Ba Cay table: the bets on offer, and what each outcome is worth once the house has had its fee.
#pragma once

#include <optional>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall {

struct BaCayBetLimits {
  // At most twenty, evenly spaced from the smallest bet. A cap that cuts the range short is the last.
  std::vector<Gold> getSteps(std::optional<Gold> ownGold) const;

  Gold smallest = 0;
  Gold largest = 0;
  Gold cap = 0;
  // The player's gold divided by this is a second cap, unless it is 0 or less.
  int capDivisor = 0;
};

// Stakes leave a seat when they are placed, so the amount announced is not the amount that moves.
struct BaCayPayout {
  bool operator==(const BaCayPayout&) const = default;

  Gold effect = 0;
  Gold goldChange = 0;
};

// A side bet ("danh bien") is between two players, apart from their bets against the dealer.
struct BaCaySideBetResult {
  int chair = 0;
  Gold stake = 0;
  bool opponentWon = false;
  int multiplier = 0;
};

struct BaCaySideBetPayouts {
  struct Opponent {
    int chair = 0;
    BaCayPayout payout;
  };

  std::vector<Opponent> opponents;
  BaCayPayout own;
};

// The side pot ("ga") goes to the best hand among those who paid into it.
struct BaCayPotWin {
  Gold entrants = 0;
  BaCayPayout payout;
};

// The fee comes off winnings only. The products are in single precision, which decides how they round.
class BaCayMoney {
 public:
  // Held within 0..100.
  explicit BaCayMoney(int feePercent);

  BaCayPayout forDealer(Gold change) const;
  BaCayPayout forPlayer(Gold bet, bool won, int multiplier) const;
  // Nothing without a stake or a pot.
  std::optional<BaCayPotWin> forPot(Gold pot, Gold stake) const;
  BaCaySideBetPayouts forSideBets(const std::vector<BaCaySideBetResult>& results) const;

 private:
  int feePercent_;
  double keep_;
};

}  // namespace cardhall
