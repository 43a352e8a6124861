// The Mau Binh table against hand-written packets.
#include <gmock/gmock.h>

#include "games/bacay_lieng_maubinh/maubinh/SocketListenerMB.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhEffect.h"
#include "games/bacay_lieng_maubinh/maubinh/view/BinhOwnerDeck.h"
#include "tests/games/maubinh/MauBinhScript.h"
#include "tests/players/Ledger.h"
#include "tests/players/MauBinhPlayer.h"
#include "tests/support/TableDriver.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test::maubinh {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

// Feeds the table packets written by hand, a few of them as raw bytes, and checks what it shows
// and what it sends back. A test usually joins and deals through startArranging and moves cards
// with the player's gestures; the comparison tests go on with revealHands and further packets up
// to the result. Sent packets gather until they are taken, so some tests empty them before the
// step they measure. The run calls give animations and delayed callbacks time to finish before the
// screen is read.
class MauBinhTable : public ::testing::Test, public TableDriver {
 protected:
  MauBinhTable() : TableDriver(game_id::kMauBinh, makeListener<SocketListenerMB>) {}

  // Joins only when not yet at the table, so a test can call it again to deal a fresh hand over
  // the last one, as the loop over the hints does.
  void startArranging(std::string_view cards = kStrong) {
    if (!isAtTable()) join(seated());
    receive(dealt(hand(cards)));
    ASSERT_TRUE(player.waitToArrange(3));
  }

  // Chairs 1, 2 and 3 get kWeak, kMiddling and kFouled in turn, so chair 3 is the one with the
  // foul.
  void revealHands() {
    for (int chair = 1; const char* cards : {kWeak, kMiddling, kFouled}) receive(endCards(chair++, cards));
    run(0.3F);
  }

  static BinhDeck& seat(int chair) { return *MauBinhPlayer::table().getSeat<BinhDeck>(chair); }
  static std::string shown(int chair = 0) { return kCards.write(MauBinhPlayer::cardsOnScreen(chair)); }
  static bool isGrey(int chair) { return seat(chair).getCards().front()->getColor() == color::kGrey; }

  MauBinhPlayer player{*this};
};

TEST_F(MauBinhTable, SpeaksTheServersBytes) {
  join(seated({1, 1, 0, 0}));
  // Frames spelled out as bytes do not pass through serverPacket, so a mistake shared by the
  // packet helpers and the listener would show here.
  receiveFrame(
      hex("80 00 21 01 0B C6 00  00 0D 2B 28 00 2F 2E 2C 08 04 33 32 30 1D 1C  00 00 00 07  00 00 00 2D  00 04 01 01 "
          "00 00"));
  ASSERT_TRUE(player.waitToArrange(3));
  EXPECT_EQ(shown(), kStrong);
  EXPECT_THAT(numbers(), ElementsAre("45"));

  tapPicture(MauBinhPlayer::kReadyButton);
  EXPECT_THAT(toHex(takeBytes()),
              ::testing::EndsWith("00 13 01 0B C8 0D 00 0D 2B 28 00 2F 2E 2C 08 04 33 32 30 1D 1C"));
  receiveFrame(hex("80 00 05 01 0B C8 00 00"));
  run(0.6F);
  tapPicture(MauBinhPlayer::kUnreadyButton);
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 03 01 0B C9"));
  receiveFrame(hex("80 00 05 01 0B C9 00 00"));
  EXPECT_TRUE(player.waitToArrange(1));

  receive(endCards(1, kWeak));
  receiveFrame(hex("80 00 05 01 0B D1 00 01"));
  receiveFrame(hex("80 00 10 01 0B CB 00  00 00 00 01 00 00 00 00  01 00 01 FF"));
  run(1.6F);
  // The amount is two to the power 32, so a reader that kept only the low 32 bits would show 0.
  EXPECT_THAT(numbers(), UnorderedElementsAre("-4.294.967.296", "+4.294.967.296"));
  EXPECT_THAT(chairsShowing("mb_play_2.png"), ElementsAre(1));
}

TEST_F(MauBinhTable, ACardDroppedOnOrNearASlotChangesPlacesWithTheCardThere) {
  startArranging();
  std::vector<Card> expected = kCards(kStrong);
  for (int to = 0; to < 13; ++to) {
    // The source lies six slots ahead, 6 for slot 0 and 0 for slot 7, so each slot is once a
    // source and once a target, never its own partner. The hand is not reset between rounds, so
    // the expected cards carry the swaps forward.
    const int from = (to + 6) % 13;
    const Vec2 miss = std::array<Vec2, 3>{{{0, 0}, {-40, 38}, {40, -38}}}[to % 3];
    drag(MauBinhPlayer::pointOn(from), MauBinhPlayer::pointOn(to) + miss);
    run(0.3F);
    std::swap(expected[from], expected[to]);
    ASSERT_EQ(shown(), kCards.write(expected)) << from << " to " << to;
  }

  // Two drops that must change nothing: one far from the hand, and one 180 to the right of slot 2,
  // where the short top row ends.
  drag(MauBinhPlayer::pointOn(0), {1200, 700});
  run(0.3F);
  drag(MauBinhPlayer::pointOn(0), MauBinhPlayer::pointOn(2) + Vec2{180, 0});
  run(0.3F);
  EXPECT_EQ(shown(), kCards.write(expected));
  tapPicture(MauBinhPlayer::kReadyButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(MBCommand::Ready, Byte(13), hand(shown()))));
}

TEST_F(MauBinhTable, TapsSelectAndSwapAndTheHintsFollow) {
  startArranging();
  EXPECT_TRUE(findText("1. Cù lũ") && findText("2. Sám cô") && findText("3. Đôi"));
  // Height above the resting place: 15 for a selected card, 0 once a second tap has let it go.
  const auto lift = [] { return seat(0).getCards()[4]->getPosition().y - BinhOwnerDeck::getCardLocationUnready(4).y; };
  tap(MauBinhPlayer::pointOn(4));
  EXPECT_EQ(lift(), 15);
  tap(MauBinhPlayer::pointOn(4));
  EXPECT_EQ(lift(), 0);

  // A finger that trembles still taps.
  tap(MauBinhPlayer::pointOn(2));
  // Moves about 7 units, the root of 36 + 16, and still counts as the second tap, so 2s in slot 2
  // and 9s in slot 12 change places.
  drag(MauBinhPlayer::pointOn(12), MauBinhPlayer::pointOn(12) + Vec2{6, 4});
  run(0.3F);
  EXPECT_EQ(shown(), "Qh Qs 9s Kh Kd Ks 4s 3s Ah Ad As 9c 2s");
  EXPECT_TRUE(findText("1. Sám cô"));
  EXPECT_FALSE(findPicture("mb_em_7.png"));

  tapPicture(MauBinhPlayer::kSwapButton);
  run(0.3F);
  // The button exchanges the middle and last chi. Three aces in the middle now outrank three kings
  // in the last, so the hand is fouled and mb_em_7 appears.
  EXPECT_EQ(shown(), "Qh Qs 9s Ah Ad As 9c 2s Kh Kd Ks 4s 3s");
  EXPECT_TRUE(findPicture("mb_em_7.png"));
}

TEST_F(MauBinhTable, RemarksOnTheBestThingInAHand) {
  // The third and fourth hands also hold four kings in the last chi, yet the remark is on the
  // middle one. The last two hands differ by one card: with the fourth king the remark is mb_eg_1,
  // and with a jack in its place three of a kind in all three chi gives mb_samchicuoi.
  const std::pair<const char*, const char*> hints[] = {
      {kHearts, "mb_em_8.png"},
      {"2s 2c 5s 4s 4c 7s 7c Ah 9s 9c Ks Kc As", "mb_em_5.png"},
      {"2s 3c 5d 9s 9c 9d 9h 4s Ks Kc Kd Kh 6c", "mb_tuquychi2.png"},
      {"2s 3c 5d 9s 9c 9d 4h 4s Ks Kc Kd Kh 6c", "mb_culuchi2.png"},
      {"2s 2c 5d 4h 5h 6h 7h 8h 9s Ts Js Qs Ks", "mb_thungphasanhchi2.png"},
      {"2s 2c 2d 9s 9c 9d 4h 5s Ks Kc Kd Kh 6c", "mb_eg_1.png"},
      {"2s 2c 2d 9s 9c 9d 4h 5s Ks Kc Kd Jh 6c", "mb_samchicuoi.png"},
  };
  for (const auto& [cards, picture] : hints) {
    startArranging(cards);
    EXPECT_TRUE(findPicture(picture)) << cards;
  }
}

TEST_F(MauBinhTable, TimeRunningOutEndsADragAndSendsWhatIsOnScreen) {
  startArranging();
  player.swapByTaps(0, 12);
  press(MauBinhPlayer::pointOn(1));
  moveTo(MauBinhPlayer::pointOn(9));
  EXPECT_TRUE(seat(0).getCards()[9]->isHighLight());

  receive(MBCommand::RequestSendCards);
  release(MauBinhPlayer::pointOn(9));
  run(0.3F);
  // The taps leave 9s Qs 2s on top and Ah Ad As 9c Qh last. The drag from slot 1 to slot 9 is
  // dropped, and the hand goes out with its chi in falling order, which gives Qs 9s 2s and Ah Ad
  // As Qh 9c.
  EXPECT_EQ(shown(), "Qs 9s 2s Kh Kd Ks 4s 3s Ah Ad As Qh 9c");
  EXPECT_THAT(takePackets(), ElementsAre(sent(MBCommand::Ready, Byte(13), hand(shown()))));
  for (const auto& card : seat(0).getCards()) EXPECT_TRUE(!card->isHighLight() && card->getOpacity() == kOpaque);
}

// Two quick taps on a control, with what the server says between them, if anything: the taps ask once, unless the
// server has refused the first, or asks for the hand outright.
TEST_F(MauBinhTable, EachArrangingButtonAsksOnceUntilTheServerAnswers) {
  const CPacket nothing;
  const struct {
    const char* button;
    MBCommand command;
    CPacket between;
    int sent;
  } rows[] = {
      {MauBinhPlayer::kReadyButton, MBCommand::Ready, nothing, 1},
      {MauBinhPlayer::kReadyButton, MBCommand::Ready, serverPacket(MBCommand::Ready, Byte(1)), 1},
      {MauBinhPlayer::kReadyButton, MBCommand::Ready, serverError(MBCommand::Ready, 1, Byte(255)), 2},
      {MauBinhPlayer::kReadyButton, MBCommand::Ready, serverPacket(MBCommand::RequestSendCards), 2},
      {MauBinhPlayer::kUnreadyButton, MBCommand::UnReady, nothing, 1},
      {MauBinhPlayer::kUnreadyButton, MBCommand::UnReady, serverPacket(MBCommand::UnReady, Byte(1)), 1},
      {MauBinhPlayer::kUnreadyButton, MBCommand::UnReady, serverError(MBCommand::UnReady, 1, Byte(255)), 2},
  };
  for (const auto& row : rows) {
    startArranging();
    // These rows need the unready button, so the hand is first declared and accepted for chair 0.
    // The Ready sent on the way is then thrown away with the other packets.
    if (row.command == MBCommand::UnReady) {
      tapPicture(MauBinhPlayer::kReadyButton);
      receive(MBCommand::Ready, Byte(0));
      run(0.6F);
    }
    (void)takePackets();
    const auto button = findPicture(row.button);
    ASSERT_TRUE(button) << row.button;
    // The spot is fixed before the first tap, because the button may have gone by the second.
    const Vec2 point = button->getWorldBox().center();
    tap(point);
    if (row.between.commandId != 0) receive(row.between);
    tap(point);
    const auto packets = takePackets();
    EXPECT_EQ(std::ranges::count(packets, static_cast<int>(row.command), &SentPacket::commandId), row.sent)
        << row.button << " " << row.between.commandId << " " << row.between.errorCode;
  }
}

// What is on screen from the tap on the ready button is what the server has, until it answers.
TEST_F(MauBinhTable, TheHandStaysAsItWasDeclaredUntilTheServerAnswers) {
  startArranging();
  const std::string declared = shown();
  tapPicture(MauBinhPlayer::kReadyButton);
  // This acceptance names chair 1, so the player's own hand is still waiting for its answer.
  receive(MBCommand::Ready, Byte(1));
  tapPicture(MauBinhPlayer::kSwapButton);
  player.swapByDrag(0, 12);
  player.swapByTaps(1, 11);
  EXPECT_EQ(shown(), declared);
  EXPECT_THAT(takePackets(), ElementsAre(sent(MBCommand::Ready, Byte(13), hand(declared))));
  saveScreen("maubinh-declaring");
  receive(MBCommand::Ready, Byte(0));
  run(0.6F);
  EXPECT_EQ(shown(), declared);

  // A refusal gives the hand back, though it names no chair.
  startArranging();
  tapPicture(MauBinhPlayer::kReadyButton);
  receive(serverError(MBCommand::Ready, 1, Byte(kNoSeat)));
  player.swapByDrag(0, 12);
  std::vector<Card> expected = kCards(kStrong);
  std::swap(expected[0], expected[12]);
  EXPECT_EQ(shown(), kCards.write(expected));
}

TEST_F(MauBinhTable, ACancelledTouchReleasesTheDragAndASecondFingerIsIgnored) {
  startArranging();
  press(MauBinhPlayer::pointOn(1));
  moveTo(MauBinhPlayer::pointOn(9));
  press(MauBinhPlayer::pointOn(7), 1);
  moveTo(MauBinhPlayer::pointOn(3), 1);
  release(MauBinhPlayer::pointOn(3), 1);
  // Card 1 is the one the first finger holds; once it is cancelled, the later release over slot 9
  // must do nothing.
  seat(0).getCards()[1]->touchCancelled({});
  release(MauBinhPlayer::pointOn(9));
  run(0.3F);
  EXPECT_EQ(shown(), kStrong);
  player.swapByDrag(0, 1);
  EXPECT_THAT(shown(), ::testing::StartsWith("Qs Qh"));
}

TEST_F(MauBinhTable, ComparesChiByChiAndTakesTheFeeFromWinnings) {
  startArranging();
  revealHands();
  EXPECT_EQ(shown(1), "");
  receive(MBCommand::SoBai, Byte(0), list<Long>({0, 0, 0, 0}));
  EXPECT_THAT(chairsShowing("mb_em_7.png"), ElementsAre(3));

  receive(MBCommand::ShowChiIndex, Byte(1));
  EXPECT_TRUE(isGrey(0) && isGrey(1) && !isGrey(3));
  receive(compared(1, 0, 1, 1));
  run(1.6F);
  EXPECT_THAT(numbers(), ElementsAre("-100")) << "The player's total waits for the last opponent.";
  receive(compared(1, 0, 2, 1));
  run(1.6F);
  EXPECT_THAT(numbers(), UnorderedElementsAre("+200", "-100", "-100"));
  EXPECT_THAT(chairsShowing("mb_play_0.png"), UnorderedElementsAre(1, 2));
  EXPECT_THAT(chairsShowing("mb_cuoc_sochi_2.png"), ElementsAre(0));
  // Chi 1 is the last five cards of the hand, slots 8 to 12, so the first eight stay unseen.
  EXPECT_EQ(shown(1), "7c 7s Qc 6c 4c");

  receive(MBCommand::ShowChiIndex, Byte(2));
  receive(compared(2, 2, 1, 1));
  run(1.6F);
  EXPECT_FALSE(findPicture("mb_play_0.png")) << "The player has no part in this one.";
  receive(compared(kMBAfterLastChi, 0, 0, 0));
  EXPECT_THAT(numbers(), IsEmpty());
  EXPECT_FALSE(findPicture("mb_sochi_text.png"));

  receive(MBCommand::XapBai, list<Long>({0, 300, -500, 0}), Int(0));
  EXPECT_THAT(chairsShowing("play_sap3chi.png"), UnorderedElementsAre(0, 1));
  // The amounts are as the player sees them: 300 won from chair 1 and 500 lost to chair 2. The
  // opponents show the reverse, -300 and +500, and the player the sum, 300 - 500 = -200. The scoop
  // picture marks the losing sides, chair 1 and the player.
  EXPECT_THAT(numbers(), UnorderedElementsAre("-300", "+500", "-200"));

  receive(MBCommand::Summary, list<Long>({200, -200, 19}));
  // The four began with 1,000. The 5% fee comes off winnings alone: 200 leaves 190, and 19 leaves
  // 18.05, shown as 18, while chair 1 pays its 200 in full. Chair 3 is absent from the list and
  // keeps its gold.
  EXPECT_THAT(getShownGold(), ElementsAre(Pair(100, 1190), Pair(101, 800), Pair(102, 1018), Pair(103, 1000)));
  EXPECT_EQ(shown(1), kWeak);
  receive(TableCommand::GameEnd);
  EXPECT_THAT(findAll<CardSprite>(), IsEmpty());
}

TEST_F(MauBinhTable, AnOwnSpecialHandStaysOutOfTheComparison) {
  startArranging(kHearts);
  revealHands();
  EXPECT_FALSE(findPicture("mb_em_8.png"));
  receive(MBCommand::SoBai, Byte(1), list<Long>({0, 0, 0, 0}));
  receive(MBCommand::ShowChiIndex, Byte(1));
  EXPECT_THAT(chairsShowing("mb_ic_dragon.png"), ElementsAre(0));
  EXPECT_TRUE(!isGrey(0) && isGrey(1));
  // The negative result makes chair 1 the loser to chair 2. As the player has no part in it, both
  // amounts show after this one packet.
  receive(compared(1, 1, 2, -1));
  run(1.6F);
  saveScreen("maubinh-special");
  EXPECT_THAT(numbers(), UnorderedElementsAre("-100", "+100"));
}

TEST_F(MauBinhTable, AHandThatIsNotThirteenKnownCardsIsNeverSent) {
  // Status 5 seats the player as a watcher, so joining asks for a view of the running game.
  join(seated({5, 3, 3, 0}));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));
  receive(viewInfo());
  EXPECT_THAT(chairsShowing("mb_xepxong.png"), ElementsAre(1));
  EXPECT_THAT(chairsShowing("mb_dangxep.png"), ElementsAre(2));
  EXPECT_THAT(numbers(), Contains("42"));
  receive(MBCommand::RequestSendCards);

  // Thirteen hidden cards, a hand of two, and thirteen copies of one card: neither a tap nor the
  // server's request may draw a Ready from them. The packets are checked once, after the loop.
  for (const Raw& cards : {hiddenHand(), hand("2s 3s"), list<Byte>(std::vector(13, 0))}) {
    receive(dealt(cards));
    run(2);
    tapPicture(MauBinhPlayer::kReadyButton);
    receive(MBCommand::RequestSendCards);
    EXPECT_FALSE(findPicture("mb_gameboard.png"));
  }
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(MauBinhTable, ASnapshotReplacesTheTableAndItsComparisonCountsAsAGame) {
  startArranging();
  receive(snapshot());
  run(1);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::TableRebuilt)));
  EXPECT_EQ(findAll<BinhDeck>().size(), 3U);
  EXPECT_TRUE(findText(textOf("t_m72") + "7"));
  EXPECT_EQ(shown(0), kStrong);
  // The snapshot stands after one chi, so chair 1 shows its last five cards only.
  EXPECT_EQ(shown(1), "7c 7s Qc 6c 4c");
  EXPECT_THAT(chairsShowing("mb_em_7.png"), ElementsAre(2));
  EXPECT_FALSE(findPicture(MauBinhPlayer::kReadyButton) || findPicture(MauBinhPlayer::kUnreadyButton));

  receive(TableCommand::UpdateOwnerRoom, Byte(2));
  EXPECT_THAT(chairsShowing("play_icon_home.png"), ElementsAre(2));
  // During a game the back key sends nothing yet; the exit goes out at GameEnd.
  pressBack();
  EXPECT_THAT(takePackets(), IsEmpty());
  receive(TableCommand::GameEnd);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));

  receive(snapshot(1));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(MauBinhTable, TwoQuickTapsOnTheBackArrowAskToLeaveOnce) {
  constexpr char kBackButton[] = "back_icon.png";
  join(seated());
  tapPicture(kBackButton);
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));

  // A game began in place of an answer: the leave asked for during it goes out once, at its end.
  startArranging();
  tapPicture(kBackButton);
  receive(TableCommand::GameEnd);
  // The exit has already gone out at GameEnd, so this tap must not send another.
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

// The start is offered to the owner of the table, and only to one who sits at it while no game is on. In each row the
// player is made the owner where the start must not be offered, and again once the game is over.
// The button calls a moment after its tap; a game that has begun meanwhile takes no start.
TEST_F(MauBinhTable, AStartTappedAsTheGameBeginsIsNotSent) {
  // The round without a game shows that the tap does send a start, which gives the missing packet
  // in the other round its meaning.
  for (const bool gameBegins : {false, true}) {
    join(seated());
    receive(TableCommand::UpdateOwnerRoom, Byte(0));
    run(0.5F);
    (void)takePackets();
    tapPicture("startbuttom/BAT.png");
    if (gameBegins) receive(dealt(hand("")));
    run(1);
    const auto packets = takePackets();
    if (gameBegins) {
      EXPECT_THAT(packets, Not(Contains(sent(TableCommand::StartGame))));
    } else {
      EXPECT_THAT(packets, ElementsAre(sent(TableCommand::StartGame)));
    }
  }
}

TEST_F(MauBinhTable, TheStartIsOfferedOnlyToASeatedOwnerBetweenGames) {
  constexpr char kStartButton[] = "startbuttom/BAT.png";
  const struct {
    const char* state;
    std::function<void()> reach;
    bool isOfferedAfterTheGame;
  } rows[] = {
      {"watching a game that was on when they sat down",
       [&] {
         join(seated({5, 3, 3, 3}));
       },
       true},
      {"watching a game that began after they sat down",
       [&] {
         join(seated({5, 1, 1, 1}));
         receive(dealt(hand(""), {false, true, true, true}));
       },
       true},
      {"watching a game that a snapshot shows",
       [&] {
         join(snapshot(0, {5, 3, 3, 0}));
       },
       true},
      {"gone from the chair",
       [&] {
         join(seated({1, 1, 1, 0}));
         receive(TableCommand::UserExitRoom, Byte(0));
       },
       false},
  };
  for (const auto& row : rows) {
    row.reach();
    receive(TableCommand::UpdateOwnerRoom, Byte(0));
    run(0.5F);
    EXPECT_FALSE(findPicture(kStartButton)) << row.state;
    // The end of the game separates a watcher, who may then start the next one, from a player gone
    // from the chair, who still may not.
    receive(TableCommand::GameEnd);
    run(0.5F);
    EXPECT_EQ(findPicture(kStartButton) != nullptr, row.isOfferedAfterTheGame) << row.state;
  }
}

// The steps for trying the table out by hand, which no control offers.
TEST_F(MauBinhTable, TheTryOutStepsSeatStandInsAndDealThemIn) {
  join(seated({1, 0, 0, 0}));
  auto& controller = MauBinhPlayer::table().getController();
  controller.testData();
  for (int chair = 1; chair < 4; ++chair) EXPECT_EQ(seat(chair).getProfile().getPlayer().name, "avt1");
  controller.testStartGame();
  ASSERT_TRUE(player.waitToArrange(3));
  EXPECT_EQ(controller.getGameState(), GameState::Playing);
  std::vector<int> own;
  for (const Card card : MauBinhPlayer::cardsOnScreen(0)) own.push_back(card.id());
  // Sorted because the check is on which cards were dealt, not where they lie: ids 2 to 14,
  // thirteen in a row.
  std::ranges::sort(own);
  EXPECT_EQ(own, (std::vector{2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));
  for (int chair = 1; chair < 4; ++chair) EXPECT_EQ(seat(chair).getCards().size(), 13);
}

TEST_F(MauBinhTable, TheSceneEffectsHaveTheirPicturesAndGoAway) {
  join(seated());
  run(1);
  // Counted after the table has had time to settle, so that the effects make the difference; an
  // equal count at the end means their nodes are gone.
  const int nodes = Node::getLiveCount();
  BinhEffect::effectShowChiIndex(MBChi::Top, 1);
  BinhEffect::effectChiResult(MBLocation::Right, 0);
  BinhEffect::effectBoBai(MBHandKind::BaSanh);
  BinhEffect::effectBoBai(MBChiKind::HighCard);
  BinhEffect::effectCompareChi(MBLocation::Top, 500, MBChiKind::Thung);
  BinhEffect::createCountDownEffect(2);
  run(1);
  EXPECT_THAT(numbers(), UnorderedElementsAre("+500", "1"));
  run(2);
  EXPECT_EQ(Node::getLiveCount(), nodes);
}

}  // namespace
}  // namespace cardhall::test::maubinh
