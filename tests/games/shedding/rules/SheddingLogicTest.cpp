/*
 * Checks the facts about cards on which the rules rest: the kind of a play, the number and suit it
 * is compared by, the pairs and runs in a hand, and the cards that cost a penalty when left over.
 * Where the two games differ, each case names its game or gives both answers.
 */
#include <gtest/gtest.h>

#include "games/tienlen_sam/shedding/rules/SheddingPenalty.h"
#include "games/tienlen_sam/shedding/rules/SheddingRuns.h"
#include "tests/games/shedding/rules/SheddingText.h"

namespace cardhall::test {
namespace {

constexpr CardText cards = kSheddingText;

// Tien Len keeps twos out of straights and runs of pairs. Sam lets a straight start with A 2 or
// with 2, but not pass through, so K A 2 3 is invalid. Runs of pairs exist only in Tien Len, from
// three to five pairs; six are no play.
TEST(SheddingLogic, TellsTheKindOfAPlayInEachGame) {
  using enum SheddingKind;
  const struct {
    const char* play;
    SheddingKind tienLen, sam;
  } cases[] = {
      {"", Invalid, Invalid},
      {"2s", Single, Single},
      {"4s 5s", Invalid, Invalid},
      {"7s 7h", Group, Group},
      {"7s 7c 7d 7h", Group, Group},
      {"7s 7h 8s", Invalid, Invalid},
      {"5d 3s 4h", Straight, Straight},
      {"Qs Ks As", Straight, Straight},
      {"Ks As 2s", Invalid, Invalid},
      {"As 2s 3s", Invalid, Straight},
      {"2s 3s 4s", Invalid, Straight},
      {"As 2s 3s 4s 5s", Invalid, Straight},
      {"Ks As 2s 3s", Invalid, Invalid},
      {"2s 3s 5s", Invalid, Invalid},
      {"5s 5c 6s 6c", Invalid, Invalid},
      {"7s 5s 6c 5c 7c 6s", ThreePairs, Invalid},
      {"5s 5c 6s 6c 8s 8c", Invalid, Invalid},
      {"5s 5c 5d 6s 7s 7c", Invalid, Invalid},
      {"Qs Qc Ks Kc As Ac", ThreePairs, Invalid},
      {"Ks Kc As Ac 2s 2c", Invalid, Invalid},
      {"3s 3c 4s 4c 5s 5c 6s 6c", FourPairs, Invalid},
      {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c", FivePairs, Invalid},
      {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c 8s 8c", Invalid, Invalid},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(kTienLenLogic.GetGroupKind(cards(c.play)), c.tienLen) << c.play;
    EXPECT_EQ(kSamLogic.GetGroupKind(cards(c.play)), c.sam) << c.play;
  }
}

// A straight is measured by its lowest number but by the suit of its highest card, so 9s Th Jc
// gives 9 and 2, for clubs. A run of pairs is measured by its highest number. Suits count from 1
// for spades to 4 for hearts, and a two has the number 15, above the ace.
TEST(SheddingLogic, GivesAPlayItsNumberSuitAndEffect) {
  using enum SheddingEffectClass;
  const struct {
    SheddingLogic logic;
    const char* play;
    int number, suit;
    SheddingEffectClass effect;
  } cases[] = {
      {kTienLenLogic, "9s Th Jc", 9, 2, Plain},
      {kTienLenLogic, "8h 8c", 8, 4, Plain},
      {kTienLenLogic, "5s 5h 6s 6h 7s 7d", 7, 3, ThreePairs},
      {kTienLenLogic, "3s 3c 4s 4c 5s 5c 6s 6c", 6, 2, FourPairs},
      {kTienLenLogic, "3s 3c 4s 4c 5s 5c 6s 6c 7h 7c", 7, 4, FivePairs},
      {kTienLenLogic, "2s", 15, 1, Plain},
      {kTienLenLogic, "2s 2h", 15, 4, TwoTwos},
      {kTienLenLogic, "2s 2c 2h", 15, 4, ThreeTwos},
      {kTienLenLogic, "2s 2c 2d 2h", 15, 4, FourOfAKind},
      {kSamLogic, "2s 3s 4s", 3, 1, Plain},
      {kSamLogic, "5s 5h 6s 6h 7s 7d", -1, 0, Plain},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.logic.GetNumber(cards(c.play)), c.number) << c.play;
    EXPECT_EQ(c.logic.GetBiggestType(cards(c.play)), c.suit) << c.play;
    EXPECT_EQ(c.logic.getTypeGroupCard(cards(c.play)), c.effect) << c.play;
  }
}

// ArrayPair lists numbers from high to low, counts the three sixes once and leaves the twos out.
// The pairs from 5 to 8 make a run of four, so 8 belongs to one, while 3 is cut off by the missing
// fours.
TEST(SheddingLogic, FindsPairsInAHand) {
  const auto hand = cards("3s 3c 5s 5c 6s 6c 6d 7s 7c 8s 8c 2s 2c");
  EXPECT_EQ(SheddingRuns::ArrayPair(hand), (std::vector{8, 7, 6, 5, 3}));
  EXPECT_TRUE(SheddingRuns::CardIn3Pair(hand, 5));
  EXPECT_TRUE(SheddingRuns::CardIn4Pair(hand, 8));
  EXPECT_FALSE(SheddingRuns::CardIn4Pair(hand, 3));
  EXPECT_FALSE(SheddingRuns::CardIn5Pair(hand, 6));
  EXPECT_FALSE(SheddingRuns::CardIn4Pair(cards("3s 3c"), 3));

  // Here the pairs need not follow each other, and the twos count: 5, 6, 7, 9, J and 2 make six.
  // The second hand has one fewer.
  EXPECT_TRUE(SheddingCards::HasSixPair(cards("3s 5s 5c 6s 6c 7s 7c 9s 9c Js Jc 2s 2c")));
  EXPECT_FALSE(SheddingCards::HasSixPair(cards("3s 4s 5c 6s 6c 7s 7c 9s 9c Js Jc 2s 2c")));
}

// Twos come first, in the order of the hand, and four twos are listed once. Separate runs of three
// pairs are all listed. A run of six is cut to its five highest pairs, so 3 to 8 gives 4 to 8.
TEST(SheddingPenalty, ListsTheTwosAndTheStrongestCuts) {
  const struct {
    const char *hand, *penalty;
  } cases[] = {
      {"", ""},
      {"7h 9d 2s 7s 7c 7d", "2s 7s 7c 7d 7h"},
      {"2h 2s 2c 2d", "2h 2s 2c 2d"},
      {"5s 5c 5d 5h 6s 6c 6d 6h", "5s 5c 5d 5h 6s 6c 6d 6h"},
      {"3s 3c 4s 4c 5s 5c 9s 9c 9d 9h", "3s 3c 4s 4c 5s 5c"},
      {"3s 3c 3d 4s 4c 5s 5c 5d", "3c 3d 4s 4c 5s 5c"},
      {"3s 3c 4s 4c 4d 5s 5c", ""},
      {"3s 3c 4s 4c 5s 5c 9s 9c Ts Tc Js Jc", "3s 3c 4s 4c 5s 5c 9s 9c Ts Tc Js Jc"},
      {"Js Jc Qs Qc Ks Kc As Ac 2s 2c", "2s 2c Js Jc Qs Qc Ks Kc As Ac"},
      {"3s 3c 4s 4c 5s 5c 6s 6c 7s 7c 8s 8c", "4s 4c 5s 5c 6s 6c 7s 7c 8s 8c"},
  };
  for (const auto& c : cases) EXPECT_EQ(cards.write(GetListThoiCard(cards(c.hand))), c.penalty) << c.hand;
}

}  // namespace
}  // namespace cardhall::test
