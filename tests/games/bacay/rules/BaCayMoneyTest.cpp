// The sums of the Ba Cay table, worked by hand.
#include <gmock/gmock.h>

#include "games/bacay_lieng_maubinh/bacay/rules/BaCayMoney.h"

namespace cardhall {
namespace {

using ::testing::ElementsAreArray;
using ::testing::Optional;

// The factor is 1000LL, so each product is worked out in 64 bits before it is stored.
std::vector<std::int64_t> thousands(std::initializer_list<int> counts) {
  std::vector<std::int64_t> amounts;
  for (const int count : counts) amounts.push_back(count * 1000LL);
  return amounts;
}

// An empty `gold` stands for a player without a seat; then only the room's own limits bound the
// steps.
struct StepsCase {
  const char* what;
  BaCayBetLimits limits;
  std::optional<std::int64_t> gold;
  std::vector<std::int64_t> steps;
};

// The cap is the smaller of the room's cap and gold / capDivisor; a divisor of 0 or below leaves
// the gold out. A cap reached before the twentieth step closes the list even when it repeats the
// last step: 10,000 / 2 gives 1000 to 5000, then 5000 again. With equal smallest and largest bets,
// the same bet fills all twenty places.
TEST(BaCayBetLimits, OfferAtMostTwentyStepsUpToTheCap) {
  const BaCayBetLimits room{.smallest = 1000, .largest = 20000, .cap = 50000, .capDivisor = 2};
  std::vector<std::int64_t> twenty;
  for (int count = 1; count <= 20; ++count) twenty.push_back(count * 1000LL);
  const StepsCase cases[] = {
      {"rich", room, 1'000'000, twenty},
      {"gold caps", room, 10'000, thousands({1, 2, 3, 4, 5, 5})},
      {"no seat", room, std::nullopt, twenty},
      {"room caps", {.smallest = 1000, .largest = 20000, .cap = 2500, .capDivisor = 2}, 1'000'000, {1000, 2000, 2500}},
      {"divisor 0", {.smallest = 1000, .largest = 20000, .cap = 3000, .capDivisor = 0}, 10, thousands({1, 2, 3, 3})},
      {"divisor below 0",
       {.smallest = 1000, .largest = 20000, .cap = 3000, .capDivisor = -4},
       10,
       thousands({1, 2, 3, 3})},
      {"one bet",
       {.smallest = 1000, .largest = 1000, .cap = 1000, .capDivisor = 1},
       5000,
       std::vector<std::int64_t>(20, 1000)},
  };
  for (const auto& [what, limits, gold, steps] : cases)
    EXPECT_THAT(limits.getSteps(gold), ElementsAreArray(steps)) << what;
}

// In each row the second value of `payout` is the first plus the bet, as for a stake that was
// already taken: a single loss of 1000 gives {-1000, 0}.
struct PlayerCase {
  int fee;
  std::int64_t bet;
  bool won;
  int multiplier;
  BaCayPayout payout;
};

// The fee is a percentage held within 0 to 100: 150 leaves no winnings and -3 takes nothing.
// Fractions are dropped, so 333 at 5% wins 316, and 316 + 333 = 649.
TEST(BaCayMoney, TakesTheFeeFromWinningsOnly) {
  const PlayerCase players[] = {
      {0, 1000, true, 2, {2000, 3000}},  {0, 1000, false, 2, {-2000, -1000}}, {5, 1000, true, 1, {950, 1950}},
      {5, 1000, true, 3, {2850, 3850}},  {5, 1000, false, 3, {-3000, -2000}}, {5, 1000, false, 1, {-1000, 0}},
      {5, 333, true, 1, {316, 649}},     {100, 1000, true, 2, {0, 1000}},     {150, 1000, true, 1, {0, 1000}},
      {-3, 1000, true, 1, {1000, 2000}},
  };
  for (const auto& [fee, bet, won, multiplier, payout] : players) {
    EXPECT_EQ(BaCayMoney(fee).forPlayer(bet, won, multiplier), payout) << fee << " " << bet << " " << won;
  }

  // The dealer has no stake to get back, so both values are equal.
  EXPECT_EQ(BaCayMoney(5).forDealer(-5000), (BaCayPayout{-5000, -5000}));
  EXPECT_EQ(BaCayMoney(5).forDealer(5000), (BaCayPayout{4750, 4750}));
  EXPECT_EQ(BaCayMoney(5).forDealer(0), (BaCayPayout{0, 0}));
  // 64 bits through and through.
  EXPECT_EQ(BaCayMoney(0).forPlayer(5'000'000'000, true, 1), (BaCayPayout{5'000'000'000, 10'000'000'000}));
}

// The pot divided by the stake gives the first number, 3000 / 1000 = 3. The winner's own stake is
// free of the fee: 2000 * 95% = 1900, then 1900 + 1000 = 2900.
TEST(BaCayMoney, ThePotGoesToOneWithTheFeeOnTheOthersStakes) {
  const BaCayMoney money(5);
  EXPECT_THAT(money.forPot(1000, 1000), Optional(BaCayPotWin{1, {0, 1000}}));
  EXPECT_THAT(money.forPot(3000, 1000), Optional(BaCayPotWin{3, {1900, 2900}}));
  EXPECT_THAT(money.forPot(6000, 1000), Optional(BaCayPotWin{6, {4750, 5750}}));
  // Without a stake there is nothing to work out.
  EXPECT_EQ(money.forPot(3000, 0), std::nullopt);
  EXPECT_EQ(money.forPot(3000, -1000), std::nullopt);
  // An empty pot gives no result, not a win of zero.
  EXPECT_EQ(money.forPot(0, 1000), std::nullopt);
}

TEST(BaCayMoney, SideBetsSettleForBothSides) {
  const BaCayMoney money(5);
  const auto payouts = money.forSideBets({{.chair = 1, .stake = 2000, .opponentWon = false, .multiplier = 2},
                                          {.chair = 3, .stake = 1000, .opponentWon = true, .multiplier = 3}});
  // This must stop the test on a wrong size, because the lines below index the vector.
  ASSERT_EQ(payouts.opponents.size(), 2U);
  EXPECT_EQ(payouts.opponents[0].chair, 1);
  // The second value is the doubled loss with the stake handed back: -4000 + 2000.
  EXPECT_EQ(payouts.opponents[0].payout, (BaCayPayout{-2000, -2000}));
  EXPECT_EQ(payouts.opponents[1].chair, 3);
  EXPECT_EQ(payouts.opponents[1].payout, (BaCayPayout{2850, 3850}));
  // Won 2000 + 3800 on the first, paid 2000 more on the second; the shown sum is the stakes' balance after the fee.
  EXPECT_EQ(payouts.own, (BaCayPayout{950, 3800}));

  const auto lost = money.forSideBets({{.chair = 2, .stake = 1000, .opponentWon = true, .multiplier = 1}});
  EXPECT_EQ(lost.own, (BaCayPayout{-1000, 0}));
  EXPECT_EQ(lost.opponents[0].payout, (BaCayPayout{950, 1950}));

  // A loss that comes first leaves the sum below zero when the win is added: 5000 paid, then 2000 + 1900 won.
  const auto lossFirst = money.forSideBets({{.chair = 1, .stake = 5000, .opponentWon = true, .multiplier = 2},
                                            {.chair = 2, .stake = 2000, .opponentWon = false, .multiplier = 1}});
  // The fee falls on the winning bet alone, not on the balance: -10,000 + 5000 + 1900 + 2000 =
  // -1100.
  EXPECT_EQ(lossFirst.own.goldChange, -1100);
}

}  // namespace
}  // namespace cardhall
