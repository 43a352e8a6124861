// The player's own hand: choosing cards, dragging them, and the moves that the rules refuse.
#include "tests/games/phom/PhomFixture.h"

namespace cardhall::test::phom {
namespace {

constexpr int kOwn = Seats::kOwn;

// The selection holds plain Card values, while the text parses to TalaCard, so each one is
// unwrapped to make the two comparable.
std::vector<Card> cardsOf(const std::string& words) {
  std::vector<Card> found;
  for (const TalaCard& each : cards(words)) found.push_back(each.value());
  return found;
}

// The same tap means different things by phase. On a discard turn a tap on another card moves the
// choice to it, and a tap on the chosen card drops it. Once a show is requested, taps add to the
// cards already raised.
TEST_F(PhomTable, OneCardIsChosenAtATimeExceptForAShow) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  settle(turn(kOwn, false));
  tapCard("Kc");
  tapCard("Qd");
  EXPECT_EQ(ownDeck()->getSelection(), cardsOf("Qd"));
  tapCard("Qd");
  EXPECT_THAT(ownDeck()->getSelection(), IsEmpty());

  // Nothing chosen: the discard button says to choose one.
  tapPicture("play_button_danh.png");
  EXPECT_TRUE(showsText(test::textOf("c_m2504")));
  EXPECT_THAT(takePackets(), IsEmpty());

  receive(showRequest(kOwn, "2s 3s 4s 9h 9d Kc Qd 7c 5h Js"));
  run(1);
  // The best show has risen by itself, so the nines tapped next join a selection that is already a
  // valid meld.
  EXPECT_EQ(ownDeck()->getSelection(), cardsOf("2s 3s 4s"));
  tapCard("9h");
  tapCard("9d");
  EXPECT_EQ(ownDeck()->getSelection(), cardsOf("2s 3s 4s 9h 9d"));
  // A pair is no meld.
  tapPicture("play_button_ha.png");
  EXPECT_TRUE(showsText(test::textOf("c_m2505")));
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(PhomTable, ACardDraggedUpIsDiscardedOnlyWhenItIsTimeTo) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  // With true the turn is for drawing, with false for discarding; only the second lets a card
  // leave the hand.
  settle(turn(kOwn, true));
  const Vec2 king = pointOn("Kc");
  drag(king, king + Vec2{0, 260});
  run(0.5F);
  EXPECT_THAT(takePackets(), IsEmpty());
  // The refused card glides back to exactly where it was, which also keeps the saved point good
  // for the second drag.
  EXPECT_EQ(pointOn("Kc"), king);

  settle(turn(kOwn, false));
  drag(king, king + Vec2{0, 260});
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::ThrowCard, Byte(id("Kc")))));
}

TEST_F(PhomTable, ACardDraggedAlongTheHandLandsInTheSlotWhereItIsLetGo) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  ASSERT_EQ(handOf(kOwn), "2s 3s 4s 9h 9d Kc Qd Js 7c 5h");
  // The distance between two neighbouring cards, measured from their left edges, is the width of
  // one slot. Measuring it keeps the test independent of how tightly the hand is laid out.
  const Vec2 step{
      ownDeck()->getCardSpr(card("Qd"))->getWorldBox().left() - ownDeck()->getCardSpr(card("Kc"))->getWorldBox().left(),
      0};
  const Vec2 king = pointOn("Kc");
  press(king);
  // Moving in two steps keeps the card held over the hand, so that the drawing order can be
  // checked before it is let go.
  moveTo(king + step * 0.5F);
  moveTo(king + step);
  // Over the queen's slot it is drawn over the queen, and under the jack that follows.
  EXPECT_GT(ownDeck()->getCardSpr(card("Kc"))->getZOrder(), ownDeck()->getCardSpr(card("Qd"))->getZOrder());
  EXPECT_LT(ownDeck()->getCardSpr(card("Kc"))->getZOrder(), ownDeck()->getCardSpr(card("Js"))->getZOrder());
  release(king + step);
  run(0.5F);
  EXPECT_EQ(handOf(kOwn), "2s 3s 4s 9h 9d Qd Kc Js 7c 5h");

  // The king has moved, so its point is read again. From the seventh place two slots to the left
  // is the fifth, between the two nines: a drag may split cards that sorting puts together.
  drag(pointOn("Kc"), pointOn("Kc") - step * 2);
  run(0.5F);
  EXPECT_EQ(handOf(kOwn), "2s 3s 4s 9h Kc 9d Qd Js 7c 5h");
}

TEST_F(PhomTable, EachChosenCardIsLaidOffWhereItFits) {
  deal("2s 3s 4s 9h 9d 9c Qd Qc Qh 5s");
  // Showing nine of the ten cards leaves only the five of spades, which extends the player's own
  // run from 2 to 4.
  settle(shown(kOwn, "2s 3s 4s 9h 9d 9c Qd Qc Qh"));
  settle(shown(Seats::kTop, "8h 8d 8c"));
  EXPECT_EQ(handOf(kOwn), "5s");
  settle(drew(kOwn, id("8s")));
  run(1);
  // The request raises each card that has a place to go: the five for the player's run, the drawn
  // eight for the top chair's set.
  settle(spendRequest(kOwn));
  EXPECT_EQ(ownDeck()->getSelection(), cardsOf("5s 8s"));
  // One card at a time is discarded, and the button says so.
  const auto looks = [this](const char* button) { return findPicture(button)->getColor(); };
  EXPECT_EQ(looks("play_button_danh.png"), color::kGrey);
  EXPECT_EQ(looks("play_button_gui.png"), color::kWhite);
  tapPicture("play_button_gui.png");
  // One tap sends one packet per card, each naming the card, the chair that owns the meld and one
  // card of that meld.
  EXPECT_THAT(takePackets(),
              ElementsAre(sent(PhomCommand::SpendCard, Byte(kOwn), Byte(id("5s")), Byte(kOwn), Byte(id("2s"))),
                          sent(PhomCommand::SpendCard, Byte(kOwn), Byte(id("8s")), Byte(Seats::kTop), Byte(id("8c")))));
  // With both cards sent and no answer yet, the button turns grey and a second tap must send
  // nothing.
  EXPECT_EQ(looks("play_button_gui.png"), color::kGrey);
  tapPicture("play_button_gui.png");
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(PhomTable, TheButtonsStayClearOfTheCardsTheChairsBesideThePlayerAte) {
  deal("2s 3s 4s 9h 9d 9c Qd Qc Qh 5s");
  // The chairs beside the player eat three cards each, the most there are, and keep them in sight until they show.
  for (const char* discard : {"Qd", "Qc", "Qh"}) {
    // The queen has to be thrown before it can be eaten. The first chair given to ate() loses the
    // card and the second takes it.
    settle(threw(kOwn, id(discard)));
    settle(ate(kOwn, Seats::kRight, id(discard), kBet));
  }
  for (const char* discard : {"Jd", "Jc", "Jh"}) {
    settle(threw(Seats::kTop, id(discard)));
    settle(ate(Seats::kTop, Seats::kLeft, id(discard), kBet));
  }
  // These steps end in a lay-off with two cards chosen, so both buttons are on screen while the
  // eaten cards of the side chairs still lie open.
  settle(shown(kOwn, "2s 3s 4s 9h 9d 9c"));
  settle(shown(Seats::kTop, "8h 8d 8c"));
  settle(drew(kOwn, id("8s")));
  settle(spendRequest(kOwn));
  saveScreen("phom-lay-off");
  // A copy, since the left chair's cards are appended to it; the size check then makes sure that
  // the loops below do not pass on an empty list.
  auto eaten = opposer(Seats::kRight)->getEatenCards();
  const auto eatenOnTheLeft = opposer(Seats::kLeft)->getEatenCards();
  eaten.insert(eaten.end(), eatenOnTheLeft.begin(), eatenOnTheLeft.end());
  ASSERT_EQ(eaten.size(), 6U);
  // A chosen card stands up out of the hand, under them too.
  auto below = ownDeck()->getCards();
  // Without two raised cards the height check would only measure a flat hand.
  ASSERT_THAT(ownDeck()->getSelection(), testing::SizeIs(2));
  for (const char* button : {"play_button_gui.png", "play_button_danh.png"}) {
    ASSERT_TRUE(shows(button)) << button;
    const Rect box = findPicture(button)->getWorldBox();
    for (const auto& card : eaten) EXPECT_FALSE(box.intersects(card->getWorldBox())) << button;
    // Heights grow upwards, so a card's top may touch the button's lower edge but not pass it.
    for (const auto& card : below) EXPECT_LE(card->getWorldBox().top(), box.bottom()) << button;
  }
}

// The fourth draw is followed by the show, so a chair with three cards in its discard row stays in
// kDraw after drawing.
TEST_F(PhomTable, AChairWithThreeDiscardsWaitsToShowAfterItsDraw) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  for (const char* discard : {"Ts", "8s", "2h"}) settle(threw(Seats::kRight, id(discard)));
  settle(turn(Seats::kRight, true));
  settle(drew(Seats::kRight, 0));
  EXPECT_EQ(deck(Seats::kRight)->getStatus(), Deck::kDraw);

  // For contrast, a chair with no discards goes on to kDiscard after the same two packets.
  settle(turn(Seats::kTop, true));
  settle(drew(Seats::kTop, 0));
  EXPECT_EQ(deck(Seats::kTop)->getStatus(), Deck::kDiscard);
}

}  // namespace
}  // namespace cardhall::test::phom
