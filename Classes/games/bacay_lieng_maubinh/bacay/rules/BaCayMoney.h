// The sums of a Ba Cay table: the bets on offer, and what each outcome is worth once the house has had its fee.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace cardhall {

struct BaCayBetLimits {
  // At most twenty, evenly spaced from the smallest bet. A cap that cuts the range short is the last.
  std::vector<std::int64_t> getSteps(std::optional<std::int64_t> ownGold) const;

  std::int64_t smallest = 0;
  std::int64_t largest = 0;
  std::int64_t cap = 0;
  // The player's gold divided by this is a second cap, unless it is 0 or less.
  int capDivisor = 0;
};

// Stakes leave a seat when they are placed, so the amount announced is not the amount that moves.
struct BaCayPayout {
  bool operator==(const BaCayPayout&) const = default;

  std::int64_t effect = 0;
  std::int64_t goldChange = 0;
};

// A side bet ("danh bien") is between two players, apart from their bets against the dealer.
struct BaCaySideBetResult {
  int chair = 0;
  std::int64_t stake = 0;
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
  bool operator==(const BaCayPotWin&) const = default;

  std::int64_t entrants = 0;
  BaCayPayout payout;
};

// The fee comes off winnings only. The products are in single precision, which decides how they round.
// Nothing overflows for amounts as the messages hand them out, with multipliers and list lengths of one byte.
class BaCayMoney {
 public:
  // Held within 0..100.
  explicit BaCayMoney(int feePercent);

  BaCayPayout forDealer(std::int64_t change) const;
  BaCayPayout forPlayer(std::int64_t bet, bool won, int multiplier) const;
  // Nothing without a stake or a pot.
  std::optional<BaCayPotWin> forPot(std::int64_t pot, std::int64_t stake) const;
  BaCaySideBetPayouts forSideBets(const std::vector<BaCaySideBetResult>& results) const;

 private:
  int feePercent_;
  double keep_;
};

}  // namespace cardhall
