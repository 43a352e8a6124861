/*
 * Checks which cards the assist offers to complete what the player has begun to select. Each
 * question is a method of SheddingAssist, passed as a pointer to member, so one table-driven
 * helper serves them all. OnTurnPlay answers the play on the table, CheckGroup completes a lead,
 * and the Type2 methods ask about one kind of play. A random test then holds the leads against
 * CheckValidCard.
 */
#include <gtest/gtest.h>

#include "games/tienlen_sam/shedding/rules/SheddingAssist.h"
#include "games/tienlen_sam/shedding/rules/SheddingRule.h"
#include "tests/games/shedding/rules/SheddingText.h"

namespace cardhall::test {
namespace {

constexpr CardText cards = kSheddingText;

using Question = SheddingCards::List (SheddingAssist::*)() const;

// Cards are written as text. An empty table means the player leads, and an empty offer means that
// nothing is proposed.
struct Case {
  const char *table, *selection, *hand, *offer;
};

// The offer is sorted before it is compared, so the expected text must be in order of number and
// suit, whatever order the assist returns.
void expectOffers(SheddingLogic logic, Question question, std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    const auto offer = (SheddingAssist(logic, cards(c.table), cards(c.selection), cards(c.hand)).*question)();
    EXPECT_EQ(cards.write(SheddingCards::sortCards(offer)), c.offer) << c.selection << " on " << c.table;
  }
}

// These cases come out the same in both games. A straight is built around the selected card from
// the lowest that will do: with 5s selected against 3s 4s 5d, the offer is 4c 5s 6c. It never runs
// into a two, so Ks finds nothing in Ks As 2s.
TEST(SheddingAssist, AnswersGroupsAndStraightsInBothGames) {
  for (SheddingLogic logic : {kTienLenLogic, kSamLogic}) {
    expectOffers(logic, &SheddingAssist::OnTurnPlay,
                 {
                     {"7s", "", "9d 9h", ""},
                     {"7s", "9d 9h", "9s 9d 9h", "9d 9h"},
                     {"8c 8d", "9d", "9h 9s 9d", "9s 9d"},
                     {"8c 8d", "7d", "7s 7d", ""},
                     {"9c 9h", "9s", "9s 9d", "9s 9d"},
                     {"2c 2d", "2s", "2s 2h", "2s 2h"},
                     {"2c 2h", "2s", "2s 2d", ""},
                     {"8s 8c 8d", "9h", "9s 9c 9d 9h", "9s 9c 9h"},
                     {"8s 8c 8d", "9h", "9s 9h", ""},
                     {"2h", "9c 9s", "9s 9c 9d 9h", "9s 9c 9d 9h"},
                     {"8s 8c 8d 8h", "9c", "9s 9c 9d 9h", "9s 9c 9d 9h"},
                     {"8s 8c 8d 8h", "7c", "7s 7c 7d 7h", ""},
                     {"3s 4s 5d", "4c", "4c 5s 5h 6c 7s", "4c 5s 6c"},
                     {"3s 4s 5d", "5s", "4c 4h 5s 5h 6c 7s", "4c 5s 6c"},
                     {"3s 4s 5d", "9h", "9h Ts Js Qs", "9h Ts Js"},
                     {"3s 4s 5d", "Ks", "Ks As 2s", ""},
                     {"3d 4d 5h", "3h", "3h 4h 5s", ""},
                 });
  }
}

// With equal numbers the suit of the top card decides. Against a run ending in 6d 6s, a run with
// 6c 6h is offered; against one ending in 6h 6s, 6c 6d is not. The selection need not belong to
// the offer: Ks on a pair of twos still brings up the four pairs.
TEST(SheddingAssist, AnswersWithSuitsAndPairRunsInTienLen) {
  constexpr auto kRunHand = "4s 4c 5s 5d 6c 6h 7s 7d Ks";
  constexpr auto kRun = "4s 4c 5s 5d 6c 6h 7s 7d";
  expectOffers(kTienLenLogic, &SheddingAssist::OnTurnPlay,
               {
                   {"3s 4s 5d", "3h", "3h 4h 5s 5h", "3h 4h 5h"},
                   {"2h", "5d 4s", "4s 4c 5s 5d 6c 6h 7d", "4s 4c 5s 5d 6c 6h"},
                   {"2h", "5d 6h", "4s 4c 5s 5d 6s 6c 6h", "4s 4c 5s 5d 6c 6h"},
                   {"2s 2h", "Ks", kRunHand, kRun},
                   {"9s 9c 9d 9h", "5s", kRunHand, kRun},
                   {"Ts Tc Js Jc Qs Qc", "5s", kRunHand, kRun},
                   {"Ts Tc Js Jc Qs Qc", "3c", "3s 3c 3d 3h", "3s 3c 3d 3h"},
                   {"4d 4h 5c 5h 6d 6s", "5s", "4s 4c 5s 5d 6c 6h", "4s 4c 5s 5d 6c 6h"},
                   {"4d 4h 5c 5h 6h 6s", "5s", "4s 4c 5s 5d 6c 6d", ""},
                   {"3d 3h 4d 4h 5c 5h 6s 6d", "5s", kRunHand, kRun},
                   {"Ts Tc Js Jc Qs Qc Kc Kd", "5s", kRunHand, ""},
                   {"Ts Tc Js Jc Qs Qc Kc Kd", "5s", "3s 3c 4s 4c 5s 5d 6c 6h 7s 7d", "3s 3c 4s 4c 5s 5d 6c 6h 7s 7d"},
               });
}

// The hand holds pairs from 4 to 7, which Tien Len would join into a run. Sam offers only the four
// fives, and not even those against four nines.
TEST(SheddingAssist, SamOffersTheFourOfAKindAndNoPairRun) {
  constexpr auto kHand = "4s 4c 5s 5c 5d 5h 6s 6c 7s 7c";
  expectOffers(kSamLogic, &SheddingAssist::OnTurnPlay,
               {
                   {"2h", "5s 5c", kHand, "5s 5c 5d 5h"},
                   {"2s 2h", "5s", kHand, "5s 5c 5d 5h"},
                   {"9s 9c 9d 9h", "5s", kHand, ""},
               });
  expectOffers(kSamLogic, &SheddingAssist::CheckGroup, {{"", "4s 4c 5s", kHand, ""}});
}

// A lead needs at least two selected cards and an empty table. Gaps are filled, so 5s 8h becomes
// 5s 6d 7c 8h, but without a seven there is no offer. A run of pairs spares a four of a kind
// unless the player selected one of its cards or three pairs cannot be reached without it: 5s 5h
// 6c stops before the four eights, while 5s 5h 8c uses two of them.
TEST(SheddingAssist, CompletesALead) {
  constexpr auto kPairs = "5s 5h 6c 6d 7s 7c 8s 8c";
  expectOffers(kTienLenLogic, &SheddingAssist::CheckGroup,
               {
                   {"", "5s", "5s 6d 7c", ""},
                   {"3s", "5s 6d", "5s 6d 7c", ""},
                   {"", "5s 6d", "5s 6d 7c 7h 8d 4s 4h", "4h 5s 6d 7c 8d"},
                   {"", "5s 8h", "5s 6d 7c 8s 8h", "5s 6d 7c 8h"},
                   {"", "5s 8h", "4s 5s 6d 8h 9s Ts", ""},
                   {"", "7c 5s", "5s 6d 7c", ""},
                   {"", "Ks As", "Ks As 2s", ""},
                   {"", "7c 7h 7s", "7s 7c 7d 7h", "7s 7c 7d 7h"},
                   {"", "7c 7h 7s", "7s 7c 7h 8s", ""},
                   {"", "5s 6c 7s", kPairs, ""},
                   {"", "5s 5h 6c", kPairs, kPairs},
                   {"", "5s 5h 6c", "5s 5h 6c 6d 7s 7c 8s", "5s 5h 6c 6d 7s 7c"},
                   {"", "6c 6d 7s", "5s 5h 6c 6d 7s 7c 8s 8c 9s 9c", kPairs},
                   {"", "5s 5h 6c", "5s 5h 6c 6d 7s 7c 8s 8c 8d 8h", "5s 5h 6c 6d 7s 7c"},
                   {"", "5s 5h 8c", "5s 5h 6c 6d 7s 7c 8s 8c 8d 8h", kPairs},
                   {"", "6c 6d 7s", "5s 5c 5d 5h 6c 6d 7s 7c 8s 8c 8d 8h", "6c 6d 7s 7c 8s 8c"},
               });
}

// A kind is offered only if it also beats the table: nines go on eights but not on tens, even when
// the pair is already selected. Five pairs answer a single two but not three of them.
TEST(SheddingAssist, CompletesOnlyWhatMayBeThrownWhenAskedForOneKind) {
  constexpr auto kPairs = "3s 3c 4s 4c 5s 5c 6s 6c 7s 7c";
  expectOffers(
      kTienLenLogic, &SheddingAssist::HasPairType2,
      {{"8s 8c", "9d", "9s 9d 9h", "9s 9d"}, {"Ts Tc", "9d", "9s 9d 9h", ""}, {"Ts Tc", "9d 9h", "9s 9d 9h", ""}});
  expectOffers(kTienLenLogic, &SheddingAssist::HasTrioType2,
               {{"8s 8c 8d", "9h", "9s 9c 9d 9h", "9s 9c 9h"}, {"8s 8c 8d", "9h", "9s 9h", ""}});
  expectOffers(kTienLenLogic, &SheddingAssist::Has5DoiThongType2,
               {{"2s", "4c", kPairs, kPairs}, {"2s 2c 2d", "4c", kPairs, ""}});
}

// Checks three promises for a lead: it is a valid play, it contains the whole selection and it
// uses only cards in the hand.
TEST(SheddingAssist, ALeadOfferedFromARandomHandIsValidAndKeepsTheSelection) {
  std::mt19937 random(3);
  int offers = 0;
  for (std::size_t round = 0; round < 8000; ++round) {
    const SheddingLogic logic = round % 2 ? kSamLogic : kTienLenLogic;
    const auto hand = randomCards(random, 13, 24);
    // Selects two or three cards. Dividing the round by 2 first gives each game both sizes. The
    // span looks into hand, which must stay alive and unchanged while it is used.
    const auto selection = std::span(hand).first(2 + round / 2 % 2);
    const auto offer = SheddingCards::sortCards(SheddingAssist(logic, {}, selection, hand).CheckGroup());
    if (offer.empty()) continue;
    ++offers;
    ASSERT_EQ(CheckValidCard(logic, {}, offer), SheddingVerdict::Valid) << cards.write(hand);
    // std::ranges::includes needs both ranges sorted, hence the sortCards calls.
    ASSERT_TRUE(std::ranges::includes(offer, SheddingCards::sortCards(selection))) << cards.write(hand);
    ASSERT_TRUE(std::ranges::includes(SheddingCards::sortCards(hand), offer)) << cards.write(hand);
  }
  // Rounds without an offer are skipped, so this makes sure that enough of them were really
  // checked.
  EXPECT_GT(offers, 500);
}

}  // namespace
}  // namespace cardhall::test
