/*
 * Checks a single group of cards: its kind, its keys, its order on screen and the searches for
 * combinations inside it. The kinds are proved by walking through every possible hand of five and
 * of three cards and comparing the totals. The remaining tests are tables of hands as text, where
 * pointers to member functions let one loop run different searches or predicates. An empty string
 * as the expected result means that the search found nothing.
 */
#include <gtest/gtest.h>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBGroupCardLogic.h"
#include "tests/games/maubinh/rules/MauBinhText.h"

namespace cardhall::test {
namespace {

using Census = std::array<int, 9>;
using Group = MBGroupCardLogic;

constexpr CardText cards = kMauBinhText;

// Counts the kinds of all the ways to add `missing` cards, from `firstId` up.
void countKinds(const Group& group, int missing, int firstId, Census& census) {
  // Ids only rise along a hand, so each set of cards is counted once and not once per order. A
  // branch that runs out of ids before it is full adds nothing.
  for (int id = firstId; id < Card::kDeckSize; ++id) {
    // Each branch works on its own copy, so the next id starts again from the same group.
    Group larger = group;
    larger.AddCard(Card(id));
    if (missing > 1) {
      countKinds(larger, missing - 1, id + 1, census);
    } else {
      // The kind's numeric value is the slot, so the nine kinds must be numbered 0 to 8, from
      // straight flush down to high card.
      ++census[static_cast<std::size_t>(larger.GetGroupKind())];
    }
  }
}

Census censusOf(int size) {
  Census census{};
  countKinds({}, size, 0, census);
  return census;
}

TEST(MBGroupCardLogic, CountsTheKindsOfAllHands) {
  EXPECT_EQ(censusOf(5), (Census{40, 624, 3'744, 5'108, 10'200, 54'912, 123'552, 1'098'240, 1'302'540}));
  // Three cards make no straight or flush: such chi fall under the pair, three of a kind or high
  // card. The total is 52 + 3,744 + 18,304 = 22,100, the number of ways to take 3 cards of 52.
  EXPECT_EQ(censusOf(3), (Census{0, 0, 0, 0, 0, 52, 0, 3'744, 18'304}));
}

// Keys list ranks by weight, not by size: fives over nines give {5, 9}. The top is the highest
// rank present, so that same chi has 9, but an ace counts low in A 2 3 4 5, whose top is 5.
TEST(MBGroupCardLogic, GivesAChiItsKindKeysAndOrderOnScreen) {
  using enum MBChiKind;
  const struct {
    const char* shown;
    MBChiKind kind;
    std::vector<int> keys;
    int top;
  } cases[] = {
      {"Ah 5h 4h 3h 2h", ThungPhaSanh, {}, 5},
      {"4h 4d 4c 4s Ks", TuQui, {4}, 13},
      {"5h 5d 5s 9h 9c", CuLu, {5, 9}, 9},
      {"9h 9d 9s 5h 5c", CuLu, {9, 5}, 9},
      {"Ac 9c 7c 5c 3c", Thung, {14, 9, 7, 5, 3}, 14},
      {"As 5h 4h 3d 2h", Sanh, {}, 5},
      {"As Kh Qh Jd Th", Sanh, {}, 14},
      {"3h 3d 3s As 8c", XamChi, {3}, 14},
      {"Kh Ks 4d 4c 9s", HaiDoiKhacNhau, {13, 4, 9}, 13},
      {"As Kh Qh Jd 2h", HighCard, {14, 13, 12, 11, 2}, 14},
      {"7h 7d 7s", XamChi, {7}, 7},
      {"7h 7d Ks", MotDoi, {7, 13}, 13},
      {"4s 3s 2s", HighCard, {4, 3, 2}, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    auto order = cards(c.shown);
    // next_permutation reports the end only at the last order, so starting from the sorted one
    // covers them all: 120 for five cards, 6 for three.
    std::ranges::sort(order);
    do {
      Group chi(order);
      ASSERT_EQ(chi.GetGroupKind(), c.kind);
      ASSERT_EQ(chi.keys(), c.keys);
      ASSERT_EQ(chi.GetMaxNumber(), c.top);
      chi.SapXepTruocSoBai2();
      ASSERT_EQ(cards.write(chi.cards()), c.shown);
    } while (std::ranges::next_permutation(order).found);
  }
}

// Ids outside 0 to 51 are dropped, and so is whatever comes after the thirteenth card: of 20 ids,
// 0 to 12 stay.
TEST(MBGroupCardLogic, TakesNoBadIdAndNoMoreThanAHand) {
  Group group;
  group.AddCardByID(-1);
  group.AddCardByID(52);
  EXPECT_EQ(group.GetNumOfCards(), 0);
  EXPECT_EQ(group.GetMaxID(), -1);
  for (int id = 0; id < 20; ++id) group.AddCardByID(id);
  EXPECT_EQ(group.GetNumOfCards(), 13);
  group.RemoveCard(Card(3));
  EXPECT_EQ(group.GetNumOfCards(), 12);
  EXPECT_FALSE(group.searchCard(Card(3)));
}

// A full house takes the best three and the lowest pair, so kings go with twos although fives and
// nines are there. Two sets of three also make one, the lower giving up a card. Straights do not
// wrap: J Q K A 2 finds nothing. Between two flushes the ranks decide: A 9 5 beats A 9 4.
TEST(MBGroupCardLogic, FindsTheBestCombinations) {
  constexpr auto kHand = "2s 2h 3c 4s 5s 5c 5d 9s 9h Ks Kc Kd As";
  const struct {
    Group (Group::*search)() const;
    const char *hand, *found;
  } cases[] = {
      {&Group::getMaxCard, kHand, "As"},
      {&Group::getMaxCard, "As 2c 3d 4h 5s", "5s"},
      {&Group::getPair, kHand, "Kd Kc"},
      {&Group::getPair, "2s 3s", ""},
      {&Group::get2DoiKhacNhau, kHand, "Kd Kc 9h 9s"},
      {&Group::get2DoiKhacNhau, "2s 2c 2d 2h", ""},
      {&Group::getXamChi, kHand, "Kd Kc Ks"},
      {&Group::getCulu, kHand, "Kd Kc Ks 2h 2s"},
      {&Group::getCulu, "5s 5c 5d Ks Kc Kd", "Kd Kc Ks 5d 5c"},
      {&Group::getCulu, "5s 5c 5d Ks Ac", ""},
      {&Group::getFour, "2s 2c 2d 2h 8s 8c 8d 8h", "8h 8d 8c 8s"},
      {&Group::getFour, kHand, ""},
      {&Group::getSequence, kHand, "5d 4s 3c 2h As"},
      {&Group::getSequence, "7s 8s 9s Ts Js Qs", "Qs Js Ts 9s 8s"},
      {&Group::getSequence, "Js Qs Ks As 2s", ""},
      {&Group::getThung, kHand, "As Ks 9s 5s 4s"},
      {&Group::getThung, "2h 3h 4h 9h Ah 2c 3c 5c 9c Ac", "Ac 9c 5c 3c 2c"},
  };
  for (const auto& c : cases) EXPECT_EQ(cards.write((Group(cards(c.hand)).*c.search)().cards()), c.found) << c.hand;
}

// The failing hands miss by little: a straight and five hearts that are not the same five cards,
// one red card too many, a gap between the pairs. CungMau fails on five spades because it wants
// thirteen cards. For SauDoi four of a kind counts as two pairs and three as one: 2 + 1 + 1 + 1 +
// 1 = 6.
TEST(MBGroupCardLogic, TestsAWholeHand) {
  const struct {
    bool (Group::*test)() const;
    const char *passes, *fails;
  } cases[] = {
      {&Group::ThungPhaSanh, "2s Th Jh Qh Kh Ah", "2h Ts Jh Qh Kh Ah"},
      {&Group::CungMau, "2s 3s 4s 5s 6s 7s 2c 3c 4c 5c 6c 7c 8c", "2s 3s 4s 5s 6s"},
      {&Group::MuoiHai, "2h 3s 4s 5s 6s 7s 2c 3c 4c 5c 6c 7c 8c", "2h 3d 4s 5s 6s 7s 2c 3c 4c 5c 6c 7c 8c"},
      {&Group::NamDoiThong, "2s 3s 4s 5s 6s 9s 2c 3c 4c 5c 6c Tc Jc", "2s 3s 4s 5s 7s 9s 2c 3c 4c 5c 7c Tc Jc"},
      {&Group::SauDoi, "2s 2c 2d 2h 4s 4c 4d 6s 6c 8s 8c 9s 9c", "2s 2c 2d 4h 4s 4c 5d 6s 6c 8s 8c 9s 9c"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE((Group(cards(c.passes)).*c.test)()) << c.passes;
    EXPECT_FALSE((Group(cards(c.fails)).*c.test)()) << c.fails;
  }
}

}  // namespace
}  // namespace cardhall::test
