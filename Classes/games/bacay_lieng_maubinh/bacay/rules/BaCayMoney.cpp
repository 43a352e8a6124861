#include "games/bacay_lieng_maubinh/bacay/rules/BaCayMoney.h"

namespace cardhall {
namespace {

constexpr int kMostSteps = 20;

float single(auto number) { return static_cast<float>(number); }

Gold roundedProduct(Gold amount, double factor) { return toGold(single(amount) * single(factor) + 0.5); }

// What a loser still owes, having paid the stake once.
Gold restOfLoss(Gold stake, int multiplier) { return multiplyGold(stake, multiplier - 1); }

}  // namespace

std::vector<Gold> BaCayBetLimits::getSteps(std::optional<Gold> ownGold) const {
  const Gold highest = ownGold && capDivisor > 0 ? std::min(cap, *ownGold / capDivisor) : cap;
  const Gold step = (largest - smallest) / (kMostSteps - 1);
  std::vector<Gold> steps;
  for (Gold bet = smallest; steps.size() < kMostSteps; bet += step) {
    steps.push_back(std::min(bet, highest));
    if (bet > highest) break;
  }
  return steps;
}

BaCayMoney::BaCayMoney(int feePercent) : feePercent_(std::clamp(feePercent, 0, 100)), keep_(1 - feePercent_ * 0.01) {}

BaCayPayout BaCayMoney::forDealer(Gold change) const {
  const Gold net = change > 0 ? roundedProduct(change, keep_) : change;
  return {net, net};
}

BaCayPayout BaCayMoney::forPlayer(Gold bet, bool won, int multiplier) const {
  if (!won) return {-multiplyGold(bet, multiplier), -restOfLoss(bet, multiplier)};
  const Gold winnings = roundedProduct(bet, keep_ * multiplier);
  return {winnings, addGold(bet, winnings)};
}

std::optional<BaCayPotWin> BaCayMoney::forPot(Gold pot, Gold stake) const {
  if (stake <= 0 || pot <= 0) return std::nullopt;
  const Gold entrants = pot / stake;
  const double stakes = static_cast<double>(entrants - 1) * (100 - feePercent_) * 0.01 + 1;
  const Gold prize = pot == stake ? pot : roundedProduct(stake, stakes);
  return BaCayPotWin{entrants, {subtractGold(prize, stake), prize}};
}

BaCaySideBetPayouts BaCayMoney::forSideBets(const std::vector<BaCaySideBetResult>& results) const {
  BaCaySideBetPayouts payouts;
  BaCayPayout& own = payouts.own;
  for (const auto& [chair, stake, opponentWon, multiplier] : results) {
    if (opponentWon) {
      const Gold winnings = roundedProduct(multiplyGold(stake, multiplier), keep_);
      payouts.opponents.push_back({chair, {winnings, addGold(stake, winnings)}});
      own = {subtractGold(own.effect, stake), subtractGold(own.goldChange, restOfLoss(stake, multiplier))};
    } else {
      const float winnings = single(stake) * single(keep_) * single(multiplier) + 0.5F;
      payouts.opponents.push_back({chair, {-stake, -restOfLoss(stake, multiplier)}});
      own = {addGold(own.effect, stake), toGold(single(addGold(own.goldChange, stake)) + winnings)};
    }
  }
  if (own.effect > 0) own.effect = toGold(single(own.effect) * single(keep_));
  return payouts;
}

}  // namespace cardhall
