/*
 * Checks how a hand is laid out: by fixed examples for the grouping of each game, by repeated
 * calls for the switch between layouts, and by random hands for what must hold whatever is dealt.
 * The arranger changes the hand in place, so the tests compare the hand after the call, mostly as
 * text.
 */
#include <gtest/gtest.h>

#include "games/tienlen_sam/shedding/rules/SheddingArranger.h"
#include "tests/games/shedding/rules/SheddingText.h"

namespace cardhall::test {
namespace {

constexpr CardText cards = kSheddingText;

// Tien Len puts runs of pairs first, while Sam, which has none, starts with the four of a kind or
// the long straight. A straight ends on the strongest suit of its last number: from 3h 3s 4s 5s 5h
// it takes 3s 4s 5h and leaves 3h and 5s.
TEST(SheddingArranger, ArrangesByCombinations) {
  const struct {
    SheddingLogic logic;
    const char *hand, *arranged;
  } cases[] = {
      {kTienLenLogic, "", ""},
      {kTienLenLogic, "2h Kc 9d 9h 9c 9s 3s 3h 4c 4d 5s 5h Ad", "3s 3h 4c 4d 5s 5h 9s 9c 9d 9h Kc Ad 2h"},
      {kSamLogic, "9d 9h 9c 9s 3s 3h 4c 4d 5s 5h", "9s 9c 9d 9h 3s 3h 4c 4d 5s 5h"},
      {kTienLenLogic, "5s 6s 7s 7h 8d", "5s 6s 7s 8d 7h"},
      {kTienLenLogic, "3h 3s 4s 5s 5h", "3s 4s 5h 3h 5s"},
      {kTienLenLogic, "3s 8s 8c Js Jc Jd 2s 2c", "Js Jc Jd 8s 8c 2s 2c 3s"},
      {kTienLenLogic, "5s 5c 5d 5h 6s 6c 6d 6h 7s 8s", "5s 5c 5d 5h 6s 6c 6d 6h 7s 8s"},
      {kTienLenLogic, "3s 3c 4s 4c 5s 5c 6s 7s 8s 9s", "3s 3c 4s 4c 5s 5c 6s 7s 8s 9s"},
      {kSamLogic, "3s 3c 4s 4c 5s 5c 6s 7s 8s 9s", "3s 4s 5s 6s 7s 8s 9s 3c 4c 5c"},
  };
  for (const auto& c : cases) {
    auto hand = cards(c.hand);
    SheddingArranger(c.logic).scanGroupCard(hand, SheddingArrangeMode::ByCombinations);
    EXPECT_EQ(cards.write(hand), c.arranged);
  }
}

// Every call builds a new arranger, so the alternation cannot depend on the life of one object.
// The Sam call in between must not use up Tien Len's next layout.
TEST(SheddingArranger, EachGameAlternatesItsOwnMode) {
  auto hand = cards("3s Kc Ks 5d");
  const auto arrange = [&hand](SheddingLogic logic) {
    SheddingArranger(logic).scanGroupCardAuto(hand);
    return cards.write(hand);
  };
  EXPECT_EQ(arrange(kTienLenLogic), "Ks Kc 3s 5d");
  EXPECT_EQ(arrange(kSamLogic), "Ks Kc 3s 5d");
  EXPECT_EQ(arrange(kTienLenLogic), "3s 5d Ks Kc");
  EXPECT_EQ(arrange(kTienLenLogic), "Ks Kc 3s 5d");
}

TEST(SheddingArranger, KeepsTheSameCardsWhateverTheirOrder) {
  std::mt19937 random(4);
  for (int round = 0; round < 3000; ++round) {
    const SheddingArranger arranger(round % 2 ? kSamLogic : kTienLenLogic);
    auto dealt = randomCards(random, 13, round % 32);
    if (round % 5 == 0) dealt.front() = dealt.back();  // A server may deal a card twice.
    auto arranged = dealt;
    arranger.scanGroupCard(arranged, SheddingArrangeMode::ByCombinations);
    // Compares with repeats counted, so a card dealt twice must also come out twice.
    ASSERT_TRUE(std::ranges::is_permutation(arranged, dealt)) << cards.write(dealt);

    // The layout may depend only on which cards are held, not on the order in which they arrive.
    std::ranges::shuffle(dealt, random);
    arranger.scanGroupCard(dealt, SheddingArrangeMode::ByCombinations);
    ASSERT_EQ(cards.write(dealt), cards.write(arranged));
  }
}

}  // namespace
}  // namespace cardhall::test
