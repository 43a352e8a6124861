/*
 * Runs TalaAlgorithm on hands written as text and compares its answers, turned back into text
 * where they are cards. The cases cover recognising and sorting groups, eating a discard, and
 * checking a selection to show or send.
 */
#include <gtest/gtest.h>

#include "CardText.h"
#include "games/phom_chan/phom/rules/TalaAlgorithm.h"

namespace cardhall::test {
namespace {

TEST(TalaAlgorithm, TellsMeldsFromNearGroups) {
  struct Case {
    const char* cards;
    bool group;
    bool meld;
  };
  // The ace is low, so Q K A is no run. A near group allows steps of two ranks, as in 3 5 7, but
  // not of three, as in 3 6.
  for (const Case& each : std::vector<Case>{
           {"9h 9s 9c", true, true},
           {"5s 3s 4s 6s", true, true},
           {"9h 9s", true, false},
           {"3s 5s 7s", true, false},
           {"3s 6s", false, false},
           {"3s 4s 5c", false, false},
           {"Qs Ks As", false, false},
       }) {
    EXPECT_EQ(TalaAlgorithm::isGroup(cards(each.cards)), each.group) << each.cards;
    EXPECT_EQ(TalaAlgorithm::isPhom(cards(each.cards)), each.meld) << each.cards;
  }
}

TEST(TalaAlgorithm, SortsMeldsBeforeNearGroupsBeforeTheRest) {
  TalaCards hand = cards("Kh 2c 9s 4c 9d 6h 9h");
  // A near group may reuse cards of a meld: 9d 9h appears in both lists. The sorted hand must
  // still hold each nine once.
  const auto groups = TalaAlgorithm::getPhomCa(hand);
  EXPECT_EQ(text(groups.melds), "9s 9d 9h");
  EXPECT_EQ(text(groups.nearGroups), "2c 4c | 9d 9h");
  TalaAlgorithm::sortCard(hand);
  EXPECT_EQ(text(hand), "9s 9d 9h 2c 4c Kh 6h");
}

TEST(TalaAlgorithm, EatsWhenEachEatenCardLiesInSomeMeld) {
  EXPECT_TRUE(TalaAlgorithm::checkEat(cards("9s 9c"), card("9d")));
  // The set and the run 7d 8d 9d share 9d, and this check accepts that. TalaLogic::kiemTraAnQuan
  // refuses the same cards, because it wants melds that share nothing.
  EXPECT_TRUE(TalaAlgorithm::checkEat(cards("9s* 9c 9d 8d"), card("7d")));
  EXPECT_FALSE(TalaAlgorithm::checkEat(cards("9s* 9c"), card("9d")));
  EXPECT_FALSE(TalaAlgorithm::checkEat(cards("Kh* 9s 9c"), card("9d")));
}

TEST(TalaAlgorithm, ASelectionMustBeCoveredByOneGroupOrTwo) {
  EXPECT_EQ(text(TalaAlgorithm::checkShowPhom(cards("4s 2s 3s"))), "2s 3s 4s");
  EXPECT_EQ(text(TalaAlgorithm::checkShowPhom(cards("2s 3s 4s 9s 9c 9d"))), "9s 9c 9d | 2s 3s 4s");
  EXPECT_EQ(text(TalaAlgorithm::checkShowPhom(cards("2s 3s 4s 4c 4d Kh"))), "");

  // The cards may come mixed, as in the next case, where two melds alternate.
  EXPECT_TRUE(TalaAlgorithm::checkSendPhom(cards("2s 3s 4s 5s")));
  EXPECT_TRUE(TalaAlgorithm::checkSendPhom(cards("2s 9h 3s 9c 4s 9d 5s 9s")));
  EXPECT_FALSE(TalaAlgorithm::checkSendPhom(cards("2s 3s 4s Kh")));
  EXPECT_FALSE(TalaAlgorithm::checkSendPhom(cards("2s 3s")));
  EXPECT_FALSE(TalaAlgorithm::checkSendPhom(cards("As 2s 3s 4s 5s 6s 7s 8s 9s")));
}

}  // namespace
}  // namespace cardhall::test
