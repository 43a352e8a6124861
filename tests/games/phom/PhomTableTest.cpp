// Sitting down, the wire, coming back, watching, leaving, and what the server may send wrong.
#include "com/security/network/SocketEV.h"
#include "core/BackgroundController.h"
#include "core/model/UserVO.h"
#include "engine/scene/Scheduler.h"
#include "tests/games/phom/PhomFixture.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test::phom {
namespace {

constexpr char kStartButton[] = "startbuttom/BAT.png";
constexpr char kBackButton[] = "back_icon.png";
constexpr char kWaitingLabel[] = "ulti/stt_00.png";

Gold goldOf(int chair) { return deck(chair)->getProfile().getChip(); }

TEST_F(PhomTable, SpeaksTheServersBytes) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  // A turn to draw: 3023, draw phase, chair 2, 20 seconds.
  receiveFrame(hex("80 00 07 01 0B CF 00  01 02 14"));
  tap(table().getCardPool().getWorldBox().center());
  EXPECT_EQ(toHex(takeBytes()), "90 00 04 01 0B C9 FF");

  // The player draws the nine of clubs (id 33), and must discard.
  receiveFrame(hex("80 00 1A 01 0B C9 00  FF 02 FF 21 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"));
  receiveFrame(hex("80 00 07 01 0B CF 00  00 02 14"));
  run(1);
  EXPECT_EQ(handOf(Seats::kOwn).size(), std::string("2s 3s 4s 9h 9d Kc Qd 7c 5h Js 9c").size());
  tapCard("Kc");
  tapPicture("play_button_danh.png");
  EXPECT_EQ(toHex(takeBytes()), "90 00 04 01 0B CA 31");

  // Asked to show: the hand's best show rises, and goes out in hand order.
  receive(showRequest(Seats::kOwn, "2s 3s 4s 9h 9d Qd 7c 5h Js 9c"));
  run(1);
  tapPicture("play_button_ha.png");
  const auto sentShow = takeBytes();
  EXPECT_EQ(toHex(sentShow.substr(0, 8)), "90 00 0D 01 0B CB 02 06");
  EXPECT_EQ(sentShow.size(), 16U);

  // A result: its amounts are 64-bit, and the client asks to stay.
  receiveFrame(
      hex("80 00 2D 01 0B D2 00  00 04 00 00 00 00 00 00 00 64 00 00 00 00 00 00 00 00"
          "00 00 00 00 00 00 00 00 FF FF FF FF FF FF FF 9C  00 00  00 00  00 00 00"));
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 01 0D 48");
  EXPECT_EQ(goldOf(Seats::kTop), kOpponentGold + 95);
}

TEST_F(PhomTable, OpensOnceAndSeatsEveryoneAroundThePlayer) {
  receive(threw(3, 4));
  receive(turn(2, true));
  EXPECT_FALSE(isAtTable());

  join(joined());
  const TalaView* first = &table();
  EXPECT_LT(deck(Seats::kOwn)->getCenterOnTable().y, 120);
  EXPECT_LT(deck(Seats::kLeft)->getCenterOnTable().x, 150);
  EXPECT_GT(deck(Seats::kTop)->getCenterOnTable().y, 550);
  EXPECT_GT(deck(Seats::kRight)->getCenterOnTable().x, 1100);
  EXPECT_TRUE(holdsWakeLock());
  EXPECT_THAT(takePackets(), IsEmpty());
  // One way out and one chat button, apart.
  const auto backs = findPictures(kBackButton);
  const auto chats = findPictures("play/play_chat.png");
  ASSERT_EQ(backs.size(), 1U);
  ASSERT_EQ(chats.size(), 1U);
  EXPECT_LT(backs[0]->getWorldBox().right(), chats[0]->getWorldBox().left());

  settle(snapshot({}));
  EXPECT_EQ(&table(), first);
}

TEST_F(PhomTable, TheOwnerMayStartWithOneOtherAndWaitsForAThird) {
  join(joined({.statuses = {0, 0, 1, 0}, .ownerUserId = TableDriver::kUserId}));
  EXPECT_FALSE(shows(kStartButton));
  EXPECT_TRUE(shows(kWaitingLabel));

  const auto arrival = serverPacket(TableCommand::NewUserJoin, Int(77), String(""), String("Mai"), Long(900), Long(0),
                                    Int(0), Int(0), Byte(1), Int(5), String(""), Byte(0));
  settle(arrival);
  EXPECT_TRUE(shows(kStartButton));
  EXPECT_TRUE(shows(kWaitingLabel));
  saveScreen("phom-start");
  takeSounds();
  tapPicture(kStartButton);
  run(1);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));
  // The button's own click, once.
  EXPECT_THAT(takeSounds(), ElementsAre("d11.mp3"));

  // A countdown under three seconds is not shown.
  settle(serverPacket(TableCommand::UpdateAutoStart, Bool(true), Byte(2), Byte(0), Byte(0)));
  EXPECT_FALSE(find<BonusNum>());
  settle(serverPacket(TableCommand::UpdateAutoStart, Bool(true), Byte(9), Byte(0), Byte(0)));
  EXPECT_TRUE(find<BonusNum>());
  settle(left(1));
  EXPECT_FALSE(find<BonusNum>());
  EXPECT_FALSE(shows(kStartButton));
}

TEST_F(PhomTable, ASnapshotRestoresEveryChairAndThePile) {
  Snapshot snap;
  // The left chair ate the eight of hearts, showed a set of four kings, and discarded twice.
  snap.chairs[Seats::kLeft] = {.hand = {-1, -1, id("8h"), -1},
                               .eatenFlags = {0, 0, 1, 0},
                               .discards = ids("As 5d"),
                               .melds = {ids("Ks Kc Kd Kh")}};
  snap.chairs[Seats::kTop] = {.hand = {-1, -1}, .melds = {ids("7d 5d 6d"), {99, 200, 300}}};
  snap.drawPile = 17;
  join(snapshot(snap));
  run(1);

  EXPECT_EQ(table().getCardPool().getCardNum(), 17);
  EXPECT_EQ(handOf(Seats::kOwn), "2s 3s 4s 9h Kd");
  EXPECT_EQ(cardsText(opposer(Seats::kLeft)->getEatenCards()), "8h*");
  EXPECT_EQ(meldsOf(Seats::kLeft), "Ks Kc Kd Kh");
  EXPECT_EQ(rowOf(Seats::kLeft), "As 5d");
  // Restored runs are runs, whatever their order on the wire, and a meld of unknown ids is none.
  EXPECT_EQ(meldsOf(Seats::kTop), "5d 6d 7d");
  EXPECT_TRUE(table().checkSpendCard(card("4d")));
  EXPECT_FALSE(table().checkSpendCard(card("Kd")));
  EXPECT_EQ(table().getController().getFeePercent(), 0);

  // The turn is the player's, and the left chair's last discard may be eaten: the five of diamonds fits 5d 6d 7d only
  // if a meld of the player's own takes it, which the player's cards do not give.
  EXPECT_TRUE(table().getCardPool().isSuggest());
  EXPECT_FALSE(deck(Seats::kLeft)->getThrowCards().getTopCard()->isSuggest());

  // A later 3005 keeps what the snapshot drew.
  settle(joined());
  EXPECT_EQ(handOf(Seats::kOwn), "2s 3s 4s 9h Kd");
  EXPECT_EQ(table().getController().getFeePercent(), kFee);
}

TEST_F(PhomTable, ARefusedComebackLeavesTheTable) {
  join(snapshot({.error = 1}));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(PhomTable, AWatcherSeesTheChairsByNumberAndAsksForTheGame) {
  join(joined({.statuses = {3, 3, 0, 3}, .own = kNoSeat}));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));
  EXPECT_LT(deck(0)->getCenterOnTable().y, 200);
  EXPECT_LT(deck(1)->getCenterOnTable().x, 150);

  const ChairCards chair{.hand = {-1, -1, -1}, .discards = ids("Qs")};
  settle(serverPacket(TableCommand::ViewInfo, list<Bool>({true, true, false, false}),
                      list<Raw>({chair.bytes(), chair.bytes(), ChairCards{}.bytes(), ChairCards{}.bytes()}), Byte(30)));
  EXPECT_EQ(table().getCardPool().getCardNum(), 30);
  EXPECT_EQ(rowOf(1), "Qs");
  EXPECT_TRUE(shows("mb_dangxem.png"));
  saveScreen("phom-watch");
}

TEST_F(PhomTable, ANewMatchWithoutTheirChairShowsTheWatcherTheGame) {
  join(joined());
  const auto player = [](int userId, const char* name) {
    return group(String(""), Int(userId), String(name), Long(kOpponentGold), Long(0), Int(0), Int(0), Int(2));
  };
  const auto empty = group(String(""), Int(-1), String(""), Long(0), Long(0), Int(0), Int(0), Int(0));
  settle(serverPacket(PhomCommand::UpdateMatch, Int(0), Byte(kNoSeat), Byte(0), Byte(0), Byte(0),
                      list<Raw>({player(40, "Hà"), empty, player(41, "Tú"), player(42, "Vy")}),
                      list<Byte>({3, 0, 3, 3}), list<Bool>({}), Long(0)));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));
  EXPECT_FALSE(deck(1));
  EXPECT_EQ(deck(2)->getProfile().getPlayer().name, "Tú");
  EXPECT_LT(deck(0)->getCenterOnTable().y, 200);
}

TEST_F(PhomTable, TheResultPaysOnlyThoseWhoPlayed) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js", {.statuses = {1, 0, 1, 1}});
  settle(serverPacket(PhomCommand::NewViewerTakeChair, Byte(1), Byte(0), Byte(0),
                      playerEntry({.userId = 90, .name = "Khoa", .gold = kOpponentGold}), Byte(0)));
  ASSERT_TRUE(deck(1));
  settle(result({-kBet, 5 * kBet, 2 * kBet, -kBet}, {1, 0, 0, 2}));
  EXPECT_EQ(goldOf(1), kOpponentGold);
  EXPECT_EQ(goldOf(0), kOpponentGold - kBet);
  EXPECT_EQ(goldOf(Seats::kOwn), TableDriver::kGold + 2 * kBet * (100 - kFee) / 100);
}

TEST_F(PhomTable, EatingMovesCardsAndMoneyAndTheHouseTakesItsShare) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  settle(threw(Seats::kOwn, id("Kc")));
  settle(threw(Seats::kRight, id("Ts")));
  settle(threw(Seats::kTop, id("9s")));
  settle(threw(Seats::kLeft, id("9c")));
  EXPECT_EQ(rowOf(Seats::kLeft), "9c");

  receive(turn(Seats::kOwn, true));
  const auto nine = deck(Seats::kLeft)->getThrowCards().getTopCard();
  ASSERT_TRUE(nine->isSuggest());
  tap(nine->getWorldBox().center());
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::GetCard, Byte(Seats::kLeft))));

  // The left chair pays 2,000; the top chair's discard moves over to the left chair's row.
  settle(ate(Seats::kLeft, Seats::kOwn, id("9c"), 2 * kBet, Seats::kTop, true));
  run(1);
  EXPECT_THAT(handOf(Seats::kOwn), testing::HasSubstr("9c*"));
  EXPECT_EQ(rowOf(Seats::kLeft), "9s");
  EXPECT_EQ(rowOf(Seats::kTop), "");
  EXPECT_EQ(goldOf(Seats::kLeft), kOpponentGold - 2 * kBet);
  EXPECT_EQ(goldOf(Seats::kOwn), TableDriver::kGold + 2 * kBet * (100 - kFee) / 100);
  EXPECT_TRUE(shows("text_anchot.png"));

  // The eaten nine is the player's to keep.
  receive(turn(Seats::kOwn, false));
  tapCard("9c");
  tapPicture("play_button_danh.png");
  EXPECT_TRUE(showsText(test::textOf("c_m2503")));
  EXPECT_THAT(takePackets(), IsEmpty());
}

// The player eats from the chair that plays just before, not from one that only watches between them.
TEST_F(PhomTable, EatingNamesThePlayerBeforeAndNotAWatcherBetween) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js", {.statuses = {1, 1, 1, 0}});
  settle(serverPacket(PhomCommand::NewViewerTakeChair, Byte(Seats::kLeft), Byte(0), Byte(0),
                      playerEntry({.userId = 90, .name = "Khoa", .gold = kOpponentGold}), Byte(0)));
  ASSERT_TRUE(deck(Seats::kLeft));
  settle(threw(Seats::kTop, id("9c")));
  receive(turn(Seats::kOwn, true));
  const auto nine = deck(Seats::kTop)->getThrowCards().getTopCard();
  ASSERT_TRUE(nine && nine->isSuggest());
  tap(nine->getWorldBox().center());
  EXPECT_THAT(takePackets(), ElementsAre(sent(PhomCommand::GetCard, Byte(Seats::kTop))));
}

TEST_F(PhomTable, WhatTheServerSendsWrongIsLeftOut) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  const std::string before = handOf(Seats::kOwn);
  // An eat from an empty row, chairs and cards that do not exist, and a table bet of 0 elsewhere.
  settle(ate(Seats::kLeft, Seats::kOwn, id("8h"), 5 * kBet));
  settle(threw(7, 3));
  settle(threw(Seats::kTop, 200));
  settle(drew(9, 4));
  settle(turn(200, true));
  settle(spent(Seats::kTop, "8h", 9, "2s"));
  EXPECT_EQ(handOf(Seats::kOwn), before);
  EXPECT_EQ(rowOf(Seats::kTop), "");
  EXPECT_EQ(deck(Seats::kLeft)->getThrowCards().getCardNum(), 0);
  // A card that the player is said to draw, and that is no card, lies face down.
  settle(drew(Seats::kOwn, 250));
  EXPECT_EQ(handOf(Seats::kOwn), before + " ??");
}

TEST_F(PhomTable, TheMoneyOfAUComesAfterItsCelebration) {
  deal("2s 3s 4s 9h 9d 9c Qd Qc Qh Js");
  settle(shown(Seats::kRight, "5h 6h 7h"));
  receive(wentOut(Seats::kOwn, "2s 3s 4s 9h 9d 9c Qd Qc Qh Js", {-kBet, -kBet, 3 * kBet, -kBet}));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::KeepConnect)));
  EXPECT_TRUE(shows("text_u.png"));
  run(3);
  EXPECT_EQ(goldOf(Seats::kOwn), TableDriver::kGold);
  run(1);
  EXPECT_EQ(goldOf(Seats::kOwn), TableDriver::kGold + 3 * kBet * (100 - kFee) / 100);
  EXPECT_EQ(goldOf(Seats::kTop), kOpponentGold - kBet);
  EXPECT_EQ(meldsOf(Seats::kOwn), "9c 9d 9h | Qc Qd Qh | 2s 3s 4s");
}

// The button calls a moment after its tap; a game that has begun meanwhile takes no start.
TEST_F(PhomTable, AStartTappedAsTheGameBeginsIsNotSent) {
  join(joined({.statuses = {0, 1, 1, 0}, .ownerUserId = TableDriver::kUserId}));
  run(1);
  takePackets();
  tapPicture(kStartButton);
  receive(gameStart());
  run(1);
  EXPECT_THAT(takePackets(), IsEmpty());

  // Once that game is over, the start is the owner's again.
  settle(gameEnd());
  tapPicture(kStartButton);
  run(1);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));
}

// A start that nobody answers is the server's for a while: company that comes meanwhile brings no second one. Then the
// owner may start again, and a game that begins takes the start away from its lapse.
TEST_F(PhomTable, AnUnansweredStartIsOfferedAgainOnceItLapses) {
  join(joined({.statuses = {0, 1, 1, 0}, .ownerUserId = TableDriver::kUserId}));
  run(1);
  takePackets();
  tapPicture(kStartButton);
  run(1);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));
  settle(serverPacket(TableCommand::NewUserJoin, Int(77), String(""), String("Mai"), Long(900), Long(0), Int(0), Int(0),
                      Byte(Seats::kLeft), Int(5), String(""), Byte(0)));
  run(2);
  EXPECT_FALSE(shows(kStartButton));

  run(2);
  EXPECT_TRUE(shows(kStartButton));
  tapPicture(kStartButton);
  run(1);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));

  receive(gameStart());
  run(6);
  EXPECT_FALSE(shows(kStartButton));
  EXPECT_THAT(takePackets(), IsEmpty());
}

// The money of a "U" comes 3.5 s after it. Whatever closes the table in the very frame in which it falls due, none of
// it lands on the screen that follows.
TEST_F(PhomTable, AClosedTableDrawsNothingMoreEvenInItsLastFrame) {
  const struct {
    const char* road;
    Callback close;
  } roads[] = {
      {"phom-closed-left", [] { SocketEV::getInstance().deliver(serverPacket(LobbyCommand::LeftTable)); }},
      {"phom-closed-kicked", [] { SocketEV::getInstance().deliver(serverError(LobbyCommand::Kick, 0)); }},
      {"phom-closed-cut", [] { SocketEV::getInstance().onDisconnected(); }},
  };
  for (const auto& [road, close] : roads) {
    deal("2s 3s 4s 9h 9d 9c Qd Qc Qh Js");
    receive(wentOut(Seats::kOwn, "2s 3s 4s 9h 9d 9c Qd Qc Qh Js", {-kBet, -kBet, 3 * kBet, -kBet}));
    run(3.4F);
    EXPECT_THAT(numbers(), IsEmpty()) << road;
    // Packets arrive within a frame, ahead of the table's own steps.
    Scheduler::getInstance().post(close);
    runFrame(0.2F);
    EXPECT_FALSE(isAtTable()) << road;
    EXPECT_THAT(numbers(), IsEmpty()) << road;
    run(1);
    EXPECT_THAT(numbers(), IsEmpty()) << road;
    saveScreen(road);
    reconnect();
  }
}

struct UKind {
  const char* name;
  bool hasMeldOnTheTurnChair;
  int den;
  bool isPerfect;
  const char* secondWord;  // Null for the plain U.
};

class PhomU : public PhomTable, public testing::WithParamInterface<UKind> {};

TEST_P(PhomU, ShowsItsOwnWords) {
  const UKind& kind = GetParam();
  deal("2s 3s 4s 9h 9d 9c Qd Qc Qh Js");
  if (kind.hasMeldOnTheTurnChair) settle(shown(Seats::kRight, "5h 6h 7h"));
  settle(turn(Seats::kRight, false));
  receive(wentOut(Seats::kOwn, "2s 3s 4s 9h 9d 9c Qd Qc Qh Js", {0, 0, 0, 0}, kind.den, kind.isPerfect));
  run(1.2F);
  EXPECT_TRUE(shows("text/text_u.png"));
  for (const char* word : {"text/tron.png", "text/khan.png"}) {
    EXPECT_EQ(shows(word), kind.secondWord && std::string_view(word) == kind.secondWord) << word;
  }
  EXPECT_EQ(shows("text/text_den.png"), kind.den != kNoSeat);
}

INSTANTIATE_TEST_SUITE_P(, PhomU,
                         testing::Values(UKind{"Plain", true, kNoSeat, false, nullptr},
                                         UKind{"Perfect", true, kNoSeat, true, "text/tron.png"},
                                         UKind{"PaidByOne", true, Seats::kTop, false, "text/text_den.png"},
                                         UKind{"WithoutAMeld", false, kNoSeat, false, "text/khan.png"}),
                         [](const auto& info) { return info.param.name; });

TEST_F(PhomTable, LeavingWaitsForTheEndOfTheGame) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  for (const char* tip : {"c_m2502_2", "c_m2502_1", "c_m2502_2"}) {
    tapPicture(kBackButton);
    EXPECT_TRUE(showsText(test::textOf(tip)));
    run(5);
  }
  EXPECT_NE(findPicture(kBackButton)->getColor(), color::kWhite);
  receive(left(Seats::kTop));
  EXPECT_TRUE(deck(Seats::kTop));
  EXPECT_THAT(takePackets(), IsEmpty());

  receive(gameEnd());
  EXPECT_FALSE(deck(Seats::kTop));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(PhomTable, OutsideAGameTheBackButtonLeavesOnce) {
  join(joined());
  run(1);
  tapPicture(kBackButton);
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

// Not even the leave asked for during the game, nor the request to stay that follows a result.
TEST_F(PhomTable, APlayerWhoseChairIsGoneSaysNothingMore) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  tapPicture(kBackButton);
  settle(serverPacket(TableCommand::KickFromRoom, Byte(Seats::kOwn), Byte(4)));
  receive(turn(Seats::kOwn, true));
  tap(table().getCardPool().getWorldBox().center());
  settle(result({-kBet, 2 * kBet, -kBet, 0}, {2, 1, 3, 4}));
  receive(gameEnd());
  EXPECT_THAT(takePackets(), IsEmpty());
  receive(LobbyCommand::LeftTable);
  run(1);
  EXPECT_FALSE(isAtTable());
}

TEST_F(PhomTable, ALostConnectionClosesTheTableAndTheSnapshotBringsItBack) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  settle(threw(Seats::kOwn, id("Kc")));
  cut();
  run(1);
  EXPECT_FALSE(isAtTable());

  reconnect();
  Snapshot snap;
  snap.chairs[Seats::kOwn].discards = ids("Kc");
  snap.ownCards = "2s 3s 4s 9h 9d Qd 7c 5h Js";
  snap.turnChair = Seats::kRight;
  join(snapshot(snap));
  run(1);
  EXPECT_EQ(rowOf(Seats::kOwn), "Kc");
  EXPECT_EQ(handOf(Seats::kOwn).size(), std::string("2s 3s 4s 9h 9d Qd 7c 5h Js").size());
  EXPECT_FALSE(table().getCardPool().isTouchable());
}

TEST_F(PhomTable, BackFromThePauseEveryDiscardIsFaceUp) {
  deal("2s 3s 4s 9h 9d Kc Qd 7c 5h Js");
  settle(threw(Seats::kLeft, id("9c")));
  const auto discard = deck(Seats::kLeft)->getThrowCards().getTopCard();
  BackgroundController::getIns().onGamePause();
  discard->setCardStatus(false);
  BackgroundController::getIns().onGameResume();
  run(0.5F);
  EXPECT_FALSE(discard->isFaceUp());
  run(0.5F);
  EXPECT_TRUE(discard->isFaceUp());
}

}  // namespace
}  // namespace cardhall::test::phom
