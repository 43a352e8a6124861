/*
 * Checks what the card tables share: a Seating that is filled from lists and then turned around
 * the player's own chair, and a CardSprite that shows a picture and flips. Seating is tested as a
 * plain object, while the sprite needs a Driver, whose run lets time pass so that the flip can be
 * caught before and after it turns.
 */
#include <gmock/gmock.h>

#include "games/table/CardSprite.h"
#include "games/table/Seating.h"
#include "tests/support/Driver.h"

namespace cardhall {
namespace {

TEST(Seating, TakesListsOfAnyLengthAndAnyChairNumber) {
  Seating seating(4);
  // Six statuses and two players for four chairs, so neither list has the table's length.
  seating.load({3, 5, 0, 13, 3, 3}, {{.userId = 255}, {.userId = 7}});
  EXPECT_EQ(seating.findUser(255), 0);
  EXPECT_EQ(seating.findUser(st_PlayerFull::kNobody), kNoSeat);
  EXPECT_EQ(seating.getStatus(1), SeatStatus::Watching);
  EXPECT_EQ(seating.getStatus(3), SeatStatus::Left);
  EXPECT_EQ(seating.countSeated(), 3);

  for (const int chair : {-1, 4, kNoSeat}) {
    seating.sit({.userId = 9, .seat = chair}, SeatStatus::Seated);
    seating.setOwnChair(chair);
    seating.setOwnerChair(chair);
    EXPECT_FALSE(seating.hasPlayer(chair));
    EXPECT_FALSE(seating.isOwn(chair));
    EXPECT_FALSE(seating.isOwner());
  }
}

TEST(Seating, TurnsTheTableSoThatTheOwnChairIsAtTheBottom) {
  Seating seating(6);
  EXPECT_EQ(seating.getPosition(4), 4);
  seating.setOwnChair(4);
  // The own chair 4 becomes position 0, and the others wrap: (3 - 4 + 6) % 6 = 5.
  EXPECT_EQ(seating.getPosition(4), 0);
  EXPECT_EQ(seating.getPosition(3), 5);
}

TEST(CardSprite, ShowsTheFaceThatItsGameMeansAndABackForAnythingElse) {
  test::Driver driver;
  const DeckStyle threesFirst{3, deck::kHeartsHigh, deck::kSmallBack};
  const DeckStyle acesFirst{1, deck::kDiamondsHigh, deck::kLargeBack, deck::kLargeCard};
  // Card 51 is 12 * 4 + 3, rank step 12 of the last suit: counted from 3 that is the 2, counted
  // from ace the K.
  EXPECT_THAT(threesFirst.getPicture(Card(51)), ::testing::EndsWith("Cards_heart_2.png"));
  EXPECT_THAT(acesFirst.getPicture(Card(51)), ::testing::EndsWith("Cards_diamon_K.png"));

  const auto card = driver.scene().addAt(CardSprite::create(threesFirst, Card(0)), {300, 300});
  card->openCard();
  driver.run(0.2);
  EXPECT_TRUE(driver.findPicture("card_back.png"));
  driver.run(0.1);
  EXPECT_TRUE(driver.findPicture("Cards_spade_3.png"));

  card->setCard(Card::fromId(52));
  card->setCardStatus(true);
  driver.run(1);
  EXPECT_FALSE(card->isFaceUp());
  EXPECT_TRUE(driver.findPicture("card_back.png"));
}

}  // namespace
}  // namespace cardhall
