/*
 * Checks TalaLogic from single melds up to whole hands. Tables of text cases fix the exact results
 * and their order, which matters because ties go to what is found first. Random and oversized
 * hands are then checked by rules alone: isValid() judges one meld, and expectSound() judges a
 * solution against the hand it came from. Card text gives the ace rank 0, and a star marks an
 * eaten card, of which a meld may hold one at most.
 */
#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "CardText.h"
#include "games/phom_chan/phom/rules/TalaLogic.h"

namespace cardhall::test {
namespace {

struct Case {
  const char* hand;
  const char* expected;
};

// `card` is the discard to eat, the card to throw or the card to lay off, depending on the test.
struct Move {
  const char* hand;
  const char* card;
  bool allowed;
};

// Sets come before runs. Four of a kind yields its four triples, not one set of four. With two of
// the nines eaten, the triples that hold both drop out and two remain.
TEST(TalaLogic, FindsSetsThenRuns) {
  for (const auto& [hand, expected] : std::vector<Case>{
           {"3s As 2s", "As 2s 3s"},
           {"Qs Ks As", ""},
           {"Jh Qh Kh 2s 3s 4c", "Jh Qh Kh"},
           {"9h 9d 9c 9s", "9s 9c 9d | 9s 9c 9h | 9s 9d 9h | 9c 9d 9h"},
           {"2s 3s 4s Ah 2h 3h Ks Kc Kd", "Ks Kc Kd | Ah 2h 3h | 2s 3s 4s"},
           {"9s* 9c* 9d 9h", "9s* 9d 9h | 9c* 9d 9h"},
       }) {
    EXPECT_EQ(text(TalaLogic::findAllSuit(cards(hand))), expected) << hand;
  }
}

// 2s 3s 4s would make a second solution with the same two sets, but the search stops as soon as it
// has three melds.
TEST(TalaLogic, SearchEndsAtTheFirstThreeMelds) {
  const auto solutions = TalaLogic::getAllSolution(cards("As 2s 3s 4s 7s 7c 7d Ks Kc Kd"));
  ASSERT_EQ(solutions.size(), 1U);
  EXPECT_EQ(text(solutions[0]), "7s 7c 7d | Ks Kc Kd | As 2s 3s");
}

// The choice goes by the rank sum of what is left over. In "5s 6s 7s 7c 7d" the set leaves 4 + 5 =
// 9 and the run leaves 6 + 6 = 12, so the set wins; with 5c 5d in place of the sevens, the run
// leaves 8 against 11. The result is one flat list, without bars between melds.
TEST(TalaLogic, BestShowLeavesTheLowestRanks) {
  for (const auto& [hand, expected] : std::vector<Case>{
           {"As 2c 5d 9h", ""},
           {"9h 9d 9c 9s 2c", "9s 9c 9d 9h"},
           {"8s 7s 3s 4s 5s Kd", "3s 4s 5s"},
           {"7s 6s 3s 4s 5s Kd", "3s 4s 5s 6s 7s"},
           {"5s 6s 7s 7c 7d", "7s 7c 7d"},
           {"5s 6s 7s 5c 5d", "5s 6s 7s"},
           // Both ways leave a rank sum of 4, so the first stays, although it leaves 7 points and the run only 6.
           {"As 2s 3s 4s 3c 3d", "3s 3c 3d"},
           // The eaten card decides, whatever is left.
           {"5s* 6s 7s 7c 7d", "5s* 6s 7s"},
           {"9s* 9c* 9d 9h", ""},
           // Leaving nothing beats leaving an ace, whose rank counts 0.
           {"4s 4c 4d 4h As 2s 3s", "4s 4c 4d 4h As 2s 3s"},
           {"As 2s 3s* 4s 5s 6s* Kd", "As 2s 3s* 4s 5s 6s*"},
       }) {
    EXPECT_EQ(text(TalaLogic::tuDongHaBai(cards(hand))), expected) << hand;
  }
  // getSum() adds ranks counted from 0: 0 + 0 + 1 + 12 = 13. getPoint() counts each card one
  // higher, which adds 4 here.
  EXPECT_EQ(TalaLogic::getSum(cards("As Ac 2d Kh")), 13);
  EXPECT_EQ(TalaLogic::getPoint(cards("As Ac 2d Kh")), 17);
}

// Unlike tuDongHaBai(), this returns separate melds. Three melds suffice by themselves: in the
// ten-card case Kh fits nowhere and is missing from the result, whereas a 4s in its place joins
// the run.
TEST(TalaLogic, ShowsASelectionOnlyWhenMeldsCoverIt) {
  for (const auto& [hand, expected] : std::vector<Case>{
           {"", ""},
           {"Qs Ks As", ""},
           {"9h 9d 9c 9s", "9s 9c 9d 9h"},
           {"7s 7c 7d As 2s 3s Kh", ""},
           {"7s 7c 7d As 2s 3s Js Jc Jd Kh", "7s 7c 7d | Js Jc Jd | As 2s 3s"},
           {"7s 7c 7d As 2s 3s Js Jc Jd 4s", "7s 7c 7d | Js Jc Jd | As 2s 3s 4s"},
           // The five of hearts fits both melds, and is the run's way to the six.
           {"5s 5c 5d 5h 2h 3h 4h 6h", "5s 5c 5d | 2h 3h 4h 5h 6h"},
           {"2s* 3s 4s 5s*", ""},
       }) {
    EXPECT_EQ(text(TalaLogic::kiemTraHaBai(cards(hand))), expected) << hand;
  }
}

// The discard counts as eaten once taken. So 9h cannot join a set with 9s*, but with 7h 8h in hand
// it gets its own run and the set stays with 9s*. 5h fails because the run it would extend already
// needs 2h*.
TEST(TalaLogic, EatsOnlyWhenEveryEatenCardGetsAMeldOfItsOwn) {
  for (const auto& [hand, discard, allowed] : std::vector<Move>{
           {"9s 9c 2d", "9h", true},
           {"4s 6s", "5s", true},
           {"Qs Ks", "As", false},
           {"2s 3s 4s", "Kh", false},
           {"9s* 9c 9d", "9h", false},
           {"9s* 9c 9d 7h 8h", "9h", true},
           {"9s* 9c 9d 8d", "7d", false},
           {"9s* 9c 9d 2h* 3h 4h Ks Kc", "5h", false},
           {"9s* 9c 9d 2h* 3h 4h Ks Kc", "Kd", true},
       }) {
    EXPECT_EQ(TalaLogic::kiemTraAnQuan(cards(hand), card(discard)), allowed) << hand << " + " << discard;
  }
}

// Breaking up a meld is allowed as long as no eaten card depends on it: 9h may leave four nines,
// since 9s* 9c 9d remain, but with three nines 9c must stay.
TEST(TalaLogic, DiscardsNothingThatAnEatenCardNeeds) {
  for (const auto& [hand, discard, allowed] : std::vector<Move>{
           {"9s 9c 9d", "9s", true},
           {"9s 9c 9d Kh*", "Kh", false},
           {"9s* 9c 9d 9h", "9s", false},
           {"9s* 9c 9d 9h", "9h", true},
           {"9s* 9c 9d 2s 3s 4s", "9c", false},
           {"9s* 9c 9d 2s 3s 4s", "2s", true},
       }) {
    EXPECT_EQ(TalaLogic::kiemTraVutQuan(cards(hand), card(discard)), allowed) << hand << " - " << discard;
  }
}

// The melds are given out of order in places, because fromCards() has to work out the kind and the
// order itself.
TEST(TalaLogic, LaysOffOnMeldsWhoseKindComesFromTheirCards) {
  for (const auto& [meld, offered, allowed] : std::vector<Move>{
           {"9s 9c 9d", "9h", true},
           {"9s 9c 9d", "Ts", false},
           {"9s 9c 9d", "9c", false},
           {"5h 3h 4h", "2h", true},
           {"5h 3h 4h", "6h", true},
           {"3h 4h 5h", "6d", false},
           {"3h 4h 5h", "3d", false},
           {"3h 4h 5h", "4h", false},
           {"3h 4h 5h", "7h", false},
           {"Jh Qh Kh", "Ah", false},
       }) {
    const TalaSolution shown{TalaSuit::fromCards(cards(meld)).value()};
    EXPECT_EQ(TalaLogic::kiemTraGuiBai(shown, card(offered), 0), allowed) << meld << " + " << offered;
    // The last argument is an index into `shown`, which holds one meld, so 1 and -1 must be
    // refused even for a card that fits.
    EXPECT_FALSE(TalaLogic::kiemTraGuiBai(shown, card(offered), 1));
    EXPECT_FALSE(TalaLogic::kiemTraGuiBai(shown, card(offered), -1));
  }
  // A repeated card makes no set, although the ranks match.
  EXPECT_FALSE(TalaSuit::fromCards(cards("9s 9c 9c")));
}

// One pass in order is not enough: 3h and 9h are met before the 4h and 8h that connect them. The
// cards used are removed from `leftovers` and the others keep their order; Jh stays because there
// is no ten.
TEST(TalaLogic, ARunGrowsAtBothEndsThroughCardsItPassedOver) {
  TalaSuit run = TalaSuit::fromCards(cards("5h 6h 7h")).value();
  TalaCards leftovers = cards("3h 9h Kd 4h 8h Jh");
  TalaLogic::addCardsToSuit(run, leftovers);
  EXPECT_EQ(text(run), "3h 4h 5h 6h 7h 8h 9h");
  EXPECT_EQ(text(leftovers), "Kd Jh");
}

// Two cards of one suit two ranks apart count as near, so 6c 4c move ahead of Ks.
TEST(TalaLogic, ArrangesMeldsThenNearMeldsThenTheRest) {
  for (const auto& [hand, expected] : std::vector<Case>{
           {"", ""},
           {"2d 9s 9c Kh 9d", "9s 9c 9d 2d Kh"},
           {"2d Kh 5s 5c 9d", "5c 5s Kh 9d 2d"},
           {"Ah 4c 6c Ks 9d* 8d Td", "8d 9d* Td 6c 4c Ks Ah"},
           // The seven joins its nine, which changes places with its twin so that the pair stays whole.
           {"9h 9s 8c 7h", "9s 9h 7h 8c"},
           {"Kh Qs Jh 2c", "Kh Jh Qs 2c"},
       }) {
    TalaCards arranged = cards(hand);
    TalaLogic::arrangeCard(arranged);
    EXPECT_EQ(text(arranged), expected) << hand;
  }
}

// Ids go up by suit within a rank, so 16 cards are the aces to the fours in all suits.
TalaCards lowestCards(int count) {
  TalaCards deck;
  for (int id = 0; id < count; ++id) deck.emplace_back(Card(id));
  return deck;
}

// A step of kSuitCount in the id means the next rank in the same suit, so one comparison checks
// both: 9c is 33 and Tc is 37. An empty list skips the loop and fails on its size.
bool isValid(const TalaSuit& meld) {
  const TalaCards& list = meld.cards();
  for (std::size_t i = 1; i < list.size(); ++i) {
    const bool follows = meld.kind() == TalaSuit::Kind::Set ? list[i].getNum() == list[0].getNum()
                                                            : list[i].getId() == list[i - 1].getId() + Card::kSuitCount;
    if (!follows) return false;
  }
  return list.size() >= 3 && countEaten(list) <= 1;
}

// `hand` must hold no card twice, because erasing has to remove exactly one. A count of 0 means
// that two melds share the card or that it was not in the hand.
void expectSound(const TalaSolution& solution, const TalaCards& hand) {
  for (const TalaSuit& meld : solution) EXPECT_TRUE(isValid(meld)) << text(meld);
  TalaCards unused = hand;
  for (TalaCard used : cardsOf(solution)) EXPECT_EQ(std::erase(unused, used), 1U) << text(solution);
  // An eaten card may not be left outside the melds.
  EXPECT_EQ(countEaten(unused), 0) << text(solution);
}

TEST(TalaLogic, RandomHandsGiveValidMeldsThatShareNoCard) {
  std::mt19937 random(1);
  int showable = 0;
  // Deck sizes go round from 16 to 52 cards, 150 rounds each. The loop ends at the first failure,
  // so the output names one hand.
  for (int round = 0; round < 1500 && !HasFailure(); ++round) {
    // Short decks make hands that are crowded with melds.
    TalaCards hand = lowestCards(16 + 4 * (round % 10));
    std::ranges::shuffle(hand, random);
    hand.erase(hand.begin() + 10, hand.end());
    // Marks none to three cards, at indices 1 to 3; after the shuffle those are random cards.
    for (std::size_t i = random() % 4; i > 0; --i) hand[i] = TalaCard(hand[i].value(), true);
    SCOPED_TRACE(text(hand));

    const auto solutions = TalaLogic::getAllSolution(hand);
    for (const TalaSolution& solution : solutions) expectSound(solution, hand);
    // tuDongHaBai() picks the cards and kiemTraHaBai() must be able to split them into melds
    // again. Whether this finds anything has to agree with getAllSolution().
    const TalaSolution shown = TalaLogic::kiemTraHaBai(TalaLogic::tuDongHaBai(hand));
    EXPECT_EQ(shown.empty(), solutions.empty());
    if (!shown.empty()) {
      expectSound(shown, hand);
      ++showable;
    }
    TalaCards arranged = hand;
    TalaLogic::arrangeCard(arranged);
    // Arranging may move cards but not lose, double or change any.
    EXPECT_TRUE(std::ranges::is_permutation(arranged, hand)) << text(arranged);
  }
  // Without this, the loop could pass while hardly any hand had a meld to check.
  EXPECT_GT(showable, 300);
}

TEST(TalaLogic, CopesWithHandsThatNoDealGives) {
  TalaCards hand;
  for (int i = 0; i < 65'535; ++i) hand.emplace_back(Card(i % Card::kDeckSize));
  // The hand repeats the deck over and over, yet the solution must fit a single deck, so no card
  // may be used twice.
  expectSound(TalaLogic::kiemTraHaBai(hand), lowestCards(Card::kDeckSize));

  // Four eaten cards fit no three melds, so the search runs to its very end.
  for (std::size_t i : {0U, 13U, 26U, 39U}) hand[i] = TalaCard(hand[i].value(), true);
  // Below 52 the index equals the id, so the eaten cards are As, 4c, 7d and Th. No two can share a
  // meld, and a show has three melds at most.
  EXPECT_TRUE(TalaLogic::tuDongHaBai(hand).empty());
  TalaLogic::arrangeCard(hand);
  EXPECT_EQ(hand.size(), 65'535U);

  // The set takes one 9s, and its double stays with the rest.
  TalaCards repeated = cards("9s 2d 9s 9c 9d");
  TalaLogic::arrangeCard(repeated);
  EXPECT_EQ(text(repeated), "9s 9c 9d 2d 9s");
}

}  // namespace
}  // namespace cardhall::test
