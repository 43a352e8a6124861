/*
 * Checks how thirteen-card hands are judged, sorted and scored against each other. Hands are
 * written as text, three cards for the top chi and five each for the middle and the bottom, and
 * hand() turns that text into an MBPlayerCardLogic. Single chi go straight to SoSanhChi as groups.
 * The named hands serve several tests, so changing one card in a constant can shift expected
 * results in more than one table.
 */
#include <gtest/gtest.h>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBGameRule.h"
#include "tests/games/maubinh/rules/MauBinhText.h"

namespace cardhall::test {
namespace {

constexpr CardText cards = kMauBinhText;

// The top chi, then the middle, then the bottom.
constexpr auto kOrdinary = "2s 3c 5d 7s 7c 9d Jh Qs Ks Kc Kd 4h 4s";
// Fouled because the top outranks the middle: a pair of aces over a pair of kings.
constexpr auto kFouled = "As Ac 2d Ks Kc 3d 4h 6s 9s 9c 9d Jh Js";
constexpr auto kOneSuit = "Ah 3h 2h 9h 5h 6h 7h 8h 4h Th Jh Qh Kh";
// The middle, a straight flush from 5 to 9, beats the flush at the bottom, yet the hand is
// expected to be SanhRong and not Fouled: thirteen different ranks outweigh the order of the chi.
constexpr auto kLongStraight = "As 3h 2h 9h 5h 6h 7h 8h 4h Th Jh Qh Kh";
constexpr auto kThreeFlushes = "2d 5d 9d As Ks 9s 5s 3s 2h 4h 7h 9h Jh";
constexpr auto kSixPairs = "2s 2c 5d 4s 4c 7s 7c As 9s 9c Ks Kc Ac";

MBPlayerCardLogic hand(const char* text) { return MBPlayerCardLogic(cards(text)); }

// The kind decides first: a flush of 2 4 6 8 9 beats a straight up to the ace. Then ranks decide,
// down to the last card, as in A 9 7 5 3 over A 9 7 5 2. A three-card chi is compared with a
// longer one only on the ranks both have, so K Q J ties with K Q J 9 8. Two equal straights give
// -1 both ways, so swapping the arguments need not flip the sign.
TEST(MBGameRule, ComparesTwoChi) {
  const struct {
    const char *a, *b;
    int forward, backward;
  } cases[] = {
      {"5s 6c 7s 8s 9s", "5h 6h 7d 8h 9h", -1, -1}, {"As 2c 3s 4s 5s", "2h 3h 4d 5h 6h", -1, 1},
      {"Ts Jc Qs Ks As", "9h Th Jd Qh Kh", 1, -1},  {"2s 4s 6s 8s 9s", "Th Jc Qh Kh Ah", 1, -1},
      {"2s 2c 2d 3s 3c", "9h Jh Qh Kh Ah", 1, -1},  {"As 9s 7s 5s 3s", "Ah 9h 7h 5h 2h", 1, -1},
      {"As Ac 5s 4s 3s", "Kh Kd Ah Qh Jh", 1, -1},  {"Ks Kc 4s 4c 9s", "Kh Kd 4h 4d 9h", 0, 0},
      {"Ks Qs Jc", "Kh Qh Jh 9d 8h", 0, 0},         {"8s 8c Ks", "8h 8d Ah 3d 2h", -1, 1},
  };
  for (const auto& c : cases) {
    const MBGroupCardLogic a(cards(c.a));
    const MBGroupCardLogic b(cards(c.b));
    EXPECT_EQ(MBGameRule::SoSanhChi(a, b), c.forward) << c.a;
    EXPECT_EQ(MBGameRule::SoSanhChi(b, a), c.backward) << c.a;
  }
}

// Expected values stand in pairs, one for each hand, so swapping the hands swaps every pair. The
// first case wins the top (6 over 5) and the middle (eights over sevens) and loses the bottom
// (flush under full house): 2 - 1 = 1.
TEST(MBGameRule, ComparesTwoHands) {
  constexpr auto kBetterInTwoChi = "2h 3d 6d 8s 8c 9h Jd Qc Ah Th 7h 5h 3h";
  const struct {
    const char *a, *b;
    MBHandComparison result;
  } cases[] = {
      {kBetterInTwoChi, kOrdinary, {1, -1, 1, -1, 1, 0}},
      {kOrdinary, kBetterInTwoChi, {-1, 1, -1, 1, 0, 1}},
      {kOrdinary, kFouled, {3, -3, 3, -3, 3, 0}},
      {kFouled, kOrdinary, {-3, 3, -3, 3, 0, 3}},
      {kFouled, kFouled, {}},
      {kLongStraight, kOrdinary, {3, -3, 3, -3, 45, 0}},
      {kOrdinary, kSixPairs, {-3, 3, -3, 3, 0, 0}},
      {kSixPairs, kThreeFlushes, {0, 0, 0, 0, 19, 0}},
      {kSixPairs, kOneSuit, {0, 0, 0, 0, 25, 0}},
      {kOrdinary, "", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(MBGameRule::SoSanhBai(hand(c.a), hand(c.b)), c.result) << c.a << " v " << c.b;
}

TEST(MBPlayerCardLogic, JudgesAnArrangement) {
  using enum MBHandKind;
  // K Q J above K Q J 9 8 is fouled although the two tie, while equal straights in the middle and
  // the bottom stand. The last case holds the cards of kSixPairs, but with the twos and fours
  // split between top and middle it is Ordinary.
  const struct {
    const char* hand;
    MBHandKind kind;
  } cases[] = {
      {kOrdinary, Ordinary},
      {kFouled, Fouled},
      {"2s 3c 5d Ks Kc Kd 4h 4s 7s 7c 9d Jh Qs", Fouled},
      {"Ks Qs Jc Kh Qh Jh 9d 8h 2s 2c 2d 4h 5s", Fouled},
      {"2s 3c Kd 5s 6c 7s 8s 9s 5h 6h 7d 8h 9h", Ordinary},
      {kOneSuit, RongCuon},
      {kLongStraight, SanhRong},
      {kThreeFlushes, BaThung},
      {"As 2c 3d 9s Tc Js Qs Ks 2h 3h 4d 5h 6h", BaSanh},
      {"Ks Ac 2d 9s Tc Js Qs Kc 2h 3h 4d 5h 6h", Fouled},
      {kSixPairs, SauDoi},
      {"5d 4s 2s 2c 4c 7s 7c As 9s 9c Ks Kc Ac", Ordinary},
  };
  for (const auto& c : cases) EXPECT_EQ(hand(c.hand).GetPlayerCardsKind(), c.kind) << c.hand;
}

TEST(MBPlayerCardLogic, SortsWithinEachChi) {
  MBPlayerCardLogic arranged = hand(kOrdinary);
  arranged.SapXepTruocSoBai();
  EXPECT_EQ(cards.write(arranged.allCards().cards()), "5d 3c 2s 7c 7s Qs Jh 9d Kd Kc Ks 4h 4s");
}

TEST(MBPlayerCardLogic, LeavesAloneAHandWithoutThirteenKnownCards) {
  std::vector hands(5, hand(kOrdinary));
  hands[0].Clear();
  hands[1].ReplaceCardByIndex(4, std::nullopt);
  hands[2].ReplaceCardByIndex(4, cards("2s").front());
  // The argument is evaluated while the hand is still whole, so it holds the five middle cards and
  // eight remain.
  hands[3].RemoveGroupCard(hands[3].chi(MBChi::Middle));
  hands[4].AddGroupCard(cards("Ah").front());
  for (MBPlayerCardLogic& incomplete : hands) {
    const std::string before = cards.write(incomplete.allCards().cards());
    incomplete.SapXepTruocSoBai();
    EXPECT_EQ(cards.write(incomplete.allCards().cards()), before);
    EXPECT_EQ(incomplete.GetPlayerCardsKind(), std::nullopt) << before;
    // No chi is cut from a hand that is not whole, so the bottom is empty even when fourteen cards
    // were given.
    EXPECT_EQ(incomplete.chi(MBChi::Bottom).GetNumOfCards(), 0) << before;
  }
}

TEST(MBPlayerCardLogic, SeesWhenTheSuitsAllowThreeFlushes) {
  EXPECT_TRUE(hand(kOneSuit).isHas3Thung());
  EXPECT_TRUE(hand(kThreeFlushes).isHas3Thung());
  // Only the suit counts matter, not the arrangement: eight spades split into 3 + 5, and five
  // hearts fill the other chi.
  EXPECT_TRUE(hand("2s 3s 4s 5s 6s 7s 8s 9s 2h 3h 4h 5h 6h").isHas3Thung());
  // Seven spades and six hearts cannot be split into groups of 3, 5 and 5.
  EXPECT_FALSE(hand("2s 3s 4s 5s 6s 7s 8s 7h 2h 3h 4h 5h 6h").isHas3Thung());
}

}  // namespace
}  // namespace cardhall::test
