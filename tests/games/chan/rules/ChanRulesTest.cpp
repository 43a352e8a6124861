/*
 * Checks how a card's id gives its number, suit and colour, and which pairs of cards match. The
 * first test walks the deck kind by kind and compares every copy with fixed strings, and the
 * second takes ids outside it. The others set two cards against each other and look up the text
 * keys of fouls.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "games/phom_chan/chan/rules/ChanRules.h"

namespace cardhall::test {
namespace {

// Copies of a kind have consecutive ids: with 25 kinds of 4 copies, kind 24, copy 3 is id 99, the
// last in the deck.
ChanCard ofKind(int kind, int copy = 0) { return ChanCard(kind * ChanCard::kCopyCount + copy); }

TEST(ChanCard, EveryCopyHasTheNumberSuitAndColourOfItsKind) {
  for (int copy = 0; copy < ChanCard::kCopyCount; ++copy) {
    std::string numbers;
    std::string properties;
    std::string colors;
    for (int kind = 0; kind < ChanCard::kKindCount; ++kind) {
      const ChanCard card = ofKind(kind, copy);
      EXPECT_EQ(card.getCardId(), kind);
      numbers += std::to_string(card.getNumber());
      properties += std::to_string(card.getProperty());
      colors += card.getCardColor() == ChanCard::Color::Red ? 'R' : '.';
    }
    // Kind 0 is alone with number 0; after it come three kinds to a number, so kinds 19 to 21
    // share 7.
    EXPECT_EQ(numbers, "0111222333444555666777888");
    EXPECT_EQ(properties, "2012012012012012012012012");
    EXPECT_EQ(colors, "R..................RR.RR.");
  }
}

TEST(ChanCard, AnIdOutsideTheDeckIsNoCard) {
  // 256 would turn into card 0 if the id were cut to a byte before its range was checked.
  for (int id : {-1, 100, 101, 255, 256}) EXPECT_EQ(ChanCard(id), ChanCard()) << id;
  EXPECT_FALSE(ChanCard().isCard());
  EXPECT_EQ(ChanCard().getCardId(), 100);
  EXPECT_EQ(ChanCard().getNumber(), 9);
  EXPECT_EQ(ChanCard().getProperty(), 3);
}

TEST(ChanRules, ACardEatsOnlyItsOwnNumber) {
  enum class Match { None, Ca, Chan };
  struct Case {
    ChanCard mine;
    ChanCard last;
    Match match;
  };
  // Ids 3 and 4 are neighbours but differ in number, so they do not match. Two missing cards share
  // number 9 and still must not match.
  for (const Case& each : std::vector<Case>{
           {ofKind(0), ofKind(0, 3), Match::Chan},
           {ofKind(24, 3), ofKind(24), Match::Chan},
           {ofKind(19), ofKind(20), Match::Ca},
           {ofKind(3), ofKind(1, 2), Match::Ca},
           {ofKind(19), ofKind(22), Match::None},
           {ofKind(0, 3), ofKind(1), Match::None},
           {ofKind(3, 3), ofKind(4), Match::None},
           {ofKind(24), ChanCard(), Match::None},
           {ChanCard(), ofKind(0), Match::None},
           {ChanCard(), ChanCard(), Match::None},
       }) {
    SCOPED_TRACE(testing::Message() << each.mine.id() << " on " << each.last.id());
    EXPECT_EQ(each.mine.isChan(each.last), each.match == Match::Chan);
    EXPECT_EQ(each.mine.isCa(each.last), each.match == Match::Ca);
    EXPECT_EQ(ChanRules::checkCanEat(each.mine, each.last), each.match != Match::None);
  }
}

TEST(ChanRules, NamesTheFoulsItKnows) {
  EXPECT_EQ(ChanRules::getFoulTextKey(1), "chan_foul_1");
  EXPECT_EQ(ChanRules::getFoulTextKey(14), "chan_foul_14");
  for (int code : {-1, 0, 15, 255}) EXPECT_EQ(ChanRules::getFoulTextKey(code), "") << code;
}

}  // namespace
}  // namespace cardhall::test
