/*
 * Checks the verdict on a play against what lies on the table, for both games. A table of cases
 * gives the expected verdicts, smaller tests cover Sam's special rules, and random plays check
 * that the verdict does not depend on order and that two plays never beat each other.
 */
#include <gtest/gtest.h>

#include "games/tienlen_sam/shedding/rules/SheddingRule.h"
#include "tests/games/shedding/rules/SheddingText.h"

namespace cardhall::test {
namespace {

using enum SheddingVerdict;

constexpr CardText cards = kSheddingText;
constexpr auto kFour = "9s 9c 9d 9h";
constexpr auto kThreePairs = "3s 3c 4s 4c 5s 5c";
constexpr auto kFourPairs = "3d 3h 4d 4h 5d 5h 6s 6h";
constexpr auto kFivePairs = "Ts Tc Js Jc Qs Qc Ks Kc As Ac";

// An empty table is a lead. Tien Len compares the suit of the top card when numbers are equal, so
// 3c 4c 5h beats 3h 4h 5d, while Sam needs a higher number. A single two falls to three pairs, a
// pair of twos needs four pairs or a four of a kind, and three twos fall to none of the cuts
// listed.
const struct {
  const char *table, *play;
  SheddingVerdict tienLen, sam;
} kCases[] = {
    {"", "", Invalid, Invalid},
    {"", "3s 3c 4s", Invalid, Invalid},
    {"", "3s", Valid, Valid},
    {"7s", "7h", Valid, NotHigher},
    {"7h", "7d", LowerSuit, NotHigher},
    {"7h", "6s", NotHigher, NotHigher},
    {"7h", "8s", Valid, Valid},
    {"7h", "8s 8c", Invalid, Invalid},
    {"9c 9d", "9s 9h", Valid, NotHigher},
    {"5s 5c 5d", "6s 7s 8s", NotHigher, NotHigher},
    {"3s 4s 5s", "6s 6c 6d", NotHigher, NotHigher},
    {"3s 4s 5h", "3c 4c 5d", Invalid, NotHigher},
    {"3h 4h 5d", "3c 4c 5h", Valid, NotHigher},
    {"3s 4s 5h", "4c 5c 6s", Valid, Valid},
    {"4c 5c 6s", "3s 4s 5h", NotHigher, NotHigher},
    {"3s 4s 5s", "As 2s 3c", Invalid, NotHigher},
    {"As", kFour, Invalid, Invalid},
    {"As", kFourPairs, Invalid, Invalid},
    {"As", kFivePairs, Valid, Invalid},
    {"2s", "2h", Valid, NotHigher},
    {"2s", "3s 4s 5s", Invalid, Invalid},
    {"2s", kFour, CutsTwos, CutsTwos},
    {"2s", kThreePairs, Valid, Invalid},
    {"2s", kFourPairs, Valid, Invalid},
    {"2s 2h", kFour, CutsTwos, CutsTwos},
    {"2s 2h", kThreePairs, Invalid, Invalid},
    {"2s 2h", kFourPairs, Valid, Invalid},
    {"2s 2c 2h", kFour, Invalid, Invalid},
    {"2s 2c 2h", kFourPairs, Invalid, Invalid},
    {"2s 2c 2h", kFivePairs, Invalid, Invalid},
    {kFour, "Ts Tc Td Th", Valid, Valid},
    {kFour, "8s 8c 8d 8h", NotHigher, NotHigher},
    {kFour, kThreePairs, Invalid, Invalid},
    {kFour, kFourPairs, Valid, Invalid},
    {kThreePairs, kFour, Valid, Invalid},
    {kThreePairs, kFourPairs, Valid, Invalid},
    {kThreePairs, "6s 6c 7s 7c 8s 8c", Valid, Invalid},
    {"3s 3c 4s 4c 5c 5d", "3d 3h 4d 4h 5s 5h", Valid, Invalid},
    {"3d 3h 4d 4h 5s 5h", "3s 3c 4s 4c 5c 5d", Invalid, Invalid},
    {"3d 4d 5d 6d 7d 8d", kThreePairs, NotHigher, Invalid},
    {kFourPairs, kFour, Invalid, Invalid},
    {kFourPairs, "3s 3c 4s 4c 5s 5c 6c 6d", Invalid, Invalid},
    {kFourPairs, "4s 4c 5s 5c 6c 6d 7s 7c", Valid, Invalid},
    {kFivePairs, "3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", Valid, Invalid},
};

TEST(SheddingRule, JudgesAPlayWhateverTheOrderOfTheCards) {
  std::mt19937 random(1);
  for (const auto& c : kCases) {
    auto table = cards(c.table);
    auto play = cards(c.play);
    // The first pass judges the cards as written, because the shuffling comes after the checks.
    for (int shuffle = 0; shuffle < 20; ++shuffle) {
      ASSERT_EQ(CheckValidCard(kTienLenLogic, table, play), c.tienLen) << cards.write(play) << " on " << c.table;
      ASSERT_EQ(CheckValidCard(kSamLogic, table, play), c.sam) << cards.write(play) << " on " << c.table;
      std::ranges::shuffle(table, random);
      std::ranges::shuffle(play, random);
    }
  }
}

// Both plays have six cards and the straight is higher, so comparing only size and number would
// let it through.
TEST(SheddingRule, AStraightDoesNotAnswerAPairRun) {
  EXPECT_EQ(TLMNRule::CheckValidCard(cards(kThreePairs), cards("6s 7s 8s 9s Ts Js")), Invalid);
}

// A straight that holds a two counts as low in Sam. Neither A 2 3 nor 2 3 4 beats the other, but 3
// 4 5 beats 2 3 4.
TEST(SheddingRule, SamsWrappingStraightsBeatNothing) {
  EXPECT_EQ(SAMRule::CheckValidCard(cards("As 2s 3s"), cards("2c 3c 4c")), NotHigher);
  EXPECT_EQ(SAMRule::CheckValidCard(cards("2c 3c 4c"), cards("As 2s 3s")), NotHigher);
  EXPECT_EQ(SAMRule::CheckValidCard(cards("2c 3c 4c"), cards("3s 4s 5s")), Valid);
}

// The fourth argument is the hand before the play. Throwing 9c would leave 2s 2h, which Sam
// refuses. Throwing 2s leaves 9c as well, and throwing both twos leaves nothing, so both are
// allowed. Tien Len has no such rule.
TEST(SheddingRule, SamRefusesToLeaveOnlyTwos) {
  EXPECT_EQ(CheckValidCard(kSamLogic, {}, cards("9c"), cards("9c 2s 2h")), LeavesOnlyTwos);
  EXPECT_EQ(CheckValidCard(kSamLogic, {}, cards("2s"), cards("9c 2s 2h")), Valid);
  EXPECT_EQ(CheckValidCard(kSamLogic, {}, cards("2s 2h"), cards("2s 2h")), Valid);
  EXPECT_EQ(CheckValidCard(kTienLenLogic, {}, cards("9c"), cards("9c 2s 2h")), Valid);
}

TEST(SheddingRule, RandomPlaysGetOneVerdictInAnyOrderAndNeverBeatEachOther) {
  std::mt19937 random(2);
  int playable = 0;
  for (std::size_t round = 0; round < 20'000; ++round) {
    // The game changes every six rounds and the size every round, so each game meets each size
    // from 1 to 6.
    const SheddingLogic logic = round / 6 % 2 ? kSamLogic : kTienLenLogic;
    const std::size_t size = 1 + round % 6;
    auto dealt = randomCards(random, 2 * size, 32);
    // The two halves of the deal share no cards. They are spans, so the shuffles below reorder
    // dealt itself, and the first verdict must be taken before them.
    const auto table = std::span(dealt).first(size);
    const auto play = std::span(dealt).last(size);
    const SheddingVerdict verdict = CheckValidCard(logic, table, play);
    std::ranges::shuffle(table, random);
    std::ranges::shuffle(play, random);
    ASSERT_EQ(CheckValidCard(logic, table, play), verdict) << cards.write(dealt);
    if (!isPlayable(verdict)) continue;
    ++playable;
    // If the play beats the table, the table must not beat the play. Otherwise two hands could
    // answer each other for ever.
    ASSERT_FALSE(isPlayable(CheckValidCard(logic, play, table))) << cards.write(dealt);
  }
  // Most random cards form no play, so this guards against a test that passes without having
  // compared anything.
  EXPECT_GT(playable, 1000);
}

}  // namespace
}  // namespace cardhall::test
