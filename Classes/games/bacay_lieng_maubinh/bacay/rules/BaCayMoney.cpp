#include "games/bacay_lieng_maubinh/bacay/rules/BaCayMoney.h"

#include <algorithm>

namespace cardhall {
namespace {

using std::int64_t;

constexpr int kMostSteps = 20;

float single(auto number) { return static_cast<float>(number); }

// The house rounds so, in single precision and towards zero after adding a half, and players' sums follow it.
int64_t roundedProduct(int64_t amount, double factor) {
  return static_cast<int64_t>(single(amount) * single(factor) + 0.5);  // NOLINT(bugprone-incorrect-roundings)
}

// What a loser still owes, having paid the stake once.
int64_t restOfLoss(int64_t stake, int multiplier) { return stake * (multiplier - 1); }

}  // namespace

std::vector<int64_t> BaCayBetLimits::getSteps(std::optional<int64_t> ownGold) const {
  const int64_t highest = ownGold && capDivisor > 0 ? std::min(cap, *ownGold / capDivisor) : cap;
  const int64_t step = (largest - smallest) / (kMostSteps - 1);
  std::vector<int64_t> steps;
  for (int64_t bet = smallest; steps.size() < kMostSteps; bet += step) {
    steps.push_back(std::min(bet, highest));
    if (bet > highest) break;
  }
  return steps;
}

BaCayMoney::BaCayMoney(int feePercent) : feePercent_(std::clamp(feePercent, 0, 100)), keep_(1 - feePercent_ * 0.01) {}

BaCayPayout BaCayMoney::forDealer(int64_t change) const {
  const int64_t net = change > 0 ? roundedProduct(change, keep_) : change;
  return {net, net};
}

BaCayPayout BaCayMoney::forPlayer(int64_t bet, bool won, int multiplier) const {
  if (!won) return {-bet * multiplier, -restOfLoss(bet, multiplier)};
  const int64_t winnings = roundedProduct(bet, keep_ * multiplier);
  return {winnings, bet + winnings};
}

std::optional<BaCayPotWin> BaCayMoney::forPot(int64_t pot, int64_t stake) const {
  if (stake <= 0 || pot <= 0) return std::nullopt;
  const int64_t entrants = pot / stake;
  const double stakes = static_cast<double>(entrants - 1) * (100 - feePercent_) * 0.01 + 1;
  const int64_t prize = pot == stake ? pot : roundedProduct(stake, stakes);
  return BaCayPotWin{entrants, {prize - stake, prize}};
}

BaCaySideBetPayouts BaCayMoney::forSideBets(const std::vector<BaCaySideBetResult>& results) const {
  BaCaySideBetPayouts payouts;
  BaCayPayout& own = payouts.own;
  for (const auto& [chair, stake, opponentWon, multiplier] : results) {
    if (opponentWon) {
      const int64_t winnings = roundedProduct(stake * multiplier, keep_);
      payouts.opponents.push_back({chair, {winnings, stake + winnings}});
      own = {own.effect - stake, own.goldChange - restOfLoss(stake, multiplier)};
    } else {
      // Rounded on their own: cutting a sum that an earlier loss has made negative would round it the wrong way.
      // NOLINTNEXTLINE(bugprone-incorrect-roundings): the house's rounding, as above.
      const auto winnings = static_cast<int64_t>(single(stake) * single(keep_) * single(multiplier) + 0.5F);
      payouts.opponents.push_back({chair, {-stake, -restOfLoss(stake, multiplier)}});
      own = {own.effect + stake, own.goldChange + stake + winnings};
    }
  }
  if (own.effect > 0) own.effect = static_cast<int64_t>(single(own.effect) * single(keep_));
  return payouts;
}

}  // namespace cardhall
