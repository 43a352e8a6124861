/*
 * Keeps the bets of one table and works out what they cost and pay, without moving any gold: the
 * caller does that with the sums it gets back. Only refund depends on the order of the bets.
 */
#include "sandbox/games/XocDiaBets.h"

namespace cardhall::sandbox {
namespace {

// 0 for a bet that loses.
Gold winnings(const XocDiaBets::Bet& bet, XocDiaDoor result) {
  if (bet.door != result && bet.door != st_XocDiaSlotInfo::getCuaDai(result)) return 0;
  // The stake itself is left out: 20 on a door that pays 2.5 to one gives 50.
  return toGold(static_cast<double>(bet.amount) * XocDiaBets::kRatios.getHs(bet.door));
}

}  // namespace

Gold XocDiaBets::total(XocDiaDoor door) const {
  Gold sum = 0;
  for (const Bet& bet : bets_) sum += bet.door == door ? bet.amount : 0;
  return sum;
}

Gold XocDiaBets::stake(int seat, XocDiaDoor door) const {
  Gold sum = 0;
  for (const Bet& bet : bets_) sum += bet.door == door && bet.seat == seat ? bet.amount : 0;
  return sum;
}

// Only one result can come out, so the results are compared, not summed. Losing stakes are not set
// against the payout.
Gold XocDiaBets::exposureWith(const Bet& bet) const {
  Gold most = 0;
  for (int id = 0; const auto result = st_XocDiaSlotInfo::toResult(id); ++id) {
    Gold sum = winnings(bet, *result);
    for (const Bet& other : bets_) sum += winnings(other, *result);
    most = std::max(most, sum);
  }
  return most;
}

Gold XocDiaBets::withdraw(int seat) {
  Gold sum = 0;
  for (const XocDiaDoor door : st_XocDiaSlotInfo::kBettingDoors) sum += stake(seat, door);
  std::erase_if(bets_, [seat](const Bet& bet) { return bet.seat == seat; });
  return sum;
}

std::map<int, Gold> XocDiaBets::refund(XocDiaDoor door, Gold amount) {
  std::map<int, Gold> parts;
  // Taking 60 from bets of 10, 20 and 50 empties the last, halves the 20 and leaves the 10.
  for (auto bet = bets_.rbegin(); bet != bets_.rend() && amount > 0; ++bet) {
    if (bet->door != door) continue;
    const Gold part = std::min(bet->amount, amount);
    bet->amount -= part;
    amount -= part;
    parts[bet->seat] += part;
  }
  std::erase_if(bets_, [](const Bet& bet) { return bet.amount == 0; });
  return parts;
}

std::map<int, XocDiaBets::Outcome> XocDiaBets::settle(XocDiaDoor result) const {
  std::map<int, Outcome> outcomes;
  for (const Bet& bet : bets_) {
    const Gold won = winnings(bet, result);
    outcomes[bet.seat].staked += bet.amount;
    // Winning 10 on one door and losing 20 on another gives -10.
    outcomes[bet.seat].won += won > 0 ? won : -bet.amount;
  }
  return outcomes;
}

}  // namespace cardhall::sandbox
