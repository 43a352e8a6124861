// The sandbox's book of Xoc Dia bets: what each result pays, what goes back, and what a dealer risks.
#include <gmock/gmock.h>

#include "sandbox/games/XocDiaBets.h"

namespace cardhall::test {
namespace {

using sandbox::XocDiaBets;
using testing::ElementsAre;
using testing::Pair;
using Door = XocDiaDoor;

XocDiaBets book() {
  XocDiaBets bets;
  bets.add({.seat = 1, .door = Door::Even, .amount = 1000});
  bets.add({.seat = 2, .door = Door::Even, .amount = 3000});
  bets.add({.seat = 1, .door = Door::ThreeRed, .amount = 200});
  bets.add({.seat = 3, .door = Door::Odd, .amount = 500});
  return bets;
}

TEST(XocDiaBets, EachResultPaysItsDoorAndItsBigDoor) {
  struct Case {
    Door result;
    XocDiaBets::Outcome one, two, three;
  };
  const Case cases[] = {
      // Even wins at one to one; three red loses.
      {Door::FourRed, {1200, 1000 - 200}, {3000, 3000}, {500, -500}},
      {Door::TwoAndTwo, {1200, 1000 - 200}, {3000, 3000}, {500, -500}},
      // Three red pays two and a half, and odd wins with it.
      {Door::ThreeRed, {1200, 500 - 1000}, {3000, -3000}, {500, 500}},
      {Door::ThreeBlack, {1200, -1200}, {3000, -3000}, {500, 500}},
  };
  for (const Case& test : cases) {
    const auto outcomes = book().settle(test.result);
    ASSERT_EQ(outcomes.size(), 3U);
    for (const auto& [seat, expected] : {std::pair(1, test.one), std::pair(2, test.two), std::pair(3, test.three)}) {
      EXPECT_EQ(outcomes.at(seat).staked, expected.staked) << static_cast<int>(test.result) << " seat " << seat;
      EXPECT_EQ(outcomes.at(seat).won, expected.won) << static_cast<int>(test.result) << " seat " << seat;
    }
  }
}

TEST(XocDiaBets, RefundsTakeTheLatestBetsFirstAndWithdrawalsTakeASeatsAll) {
  XocDiaBets bets = book();
  EXPECT_THAT(bets.refund(Door::Even, 3500), ElementsAre(Pair(1, 500), Pair(2, 3000)));
  EXPECT_EQ(bets.total(Door::Even), 500);
  EXPECT_EQ(bets.stake(2, Door::Even), 0);
  EXPECT_THAT(bets.refund(Door::FourBlack, 100), testing::IsEmpty());

  EXPECT_EQ(bets.withdraw(1), 700);
  EXPECT_EQ(bets.total(Door::Even), 0);
  EXPECT_EQ(bets.total(Door::ThreeRed), 0);
  EXPECT_EQ(bets.total(Door::Odd), 500);
}

TEST(XocDiaBets, ExposureIsTheDearestResult) {
  const XocDiaBets bets = book();
  // Four red or 2-2: even pays 4,000. Three red: 500 on it and 500 on odd.
  EXPECT_EQ(bets.exposureWith({.seat = 4, .door = Door::Odd, .amount = 0}), 4000);
  // Four black at twelve to one becomes the dearest.
  EXPECT_EQ(bets.exposureWith({.seat = 4, .door = Door::FourBlack, .amount = 1000}), 12'000 + 4000);
}

}  // namespace
}  // namespace cardhall::test
