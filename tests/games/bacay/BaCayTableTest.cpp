// The Ba Cay table against hand-written packets.
#include <gmock/gmock.h>

#include "games/bacay_lieng_maubinh/bacay/SocketListenerBaCay.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayBtn.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayShowCardLayer.h"
#include "tests/games/bacay/BaCayScript.h"
#include "tests/players/BaCayPlayer.h"
#include "tests/support/TableDriver.h"
#include "ui/table/BonusNum.h"

namespace cardhall::test::bacay {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

using Status = BaCaySideBet::Status;

constexpr char kPotButtonOff[] = "btn_ga2_d.png";
constexpr char kBackButton[] = "back_icon.png";

class BaCayTable : public ::testing::Test, public TableDriver {
 protected:
  BaCayTable() : TableDriver(game_id::kBaCay, makeListener<SocketListenerBaCay>) {}

  // Seated at four chairs, with chair 1 dealing; the ruler is up.
  void startBetting() {
    join(seated());
    receive(roomInfo());
    receive(started());
    receive(BaCayCommand::BetStart, Int(10));
    run(1);
    takePackets();
  }

  static BaCayGameView& table() { return BaCayPlayer::table(); }
  static BaCayDeck& seat(int chair) { return *table().getPlayerByChair(chair); }
  static Gold gold(int chair) { return seat(chair).getProfile().getChip(); }
  static Status sideBet(int chair) { return seat(chair).getSideBet().getBet().status; }
  // Whether it is enabled or not.
  Vec2 potButton() const {
    const auto look = findPicture(BaCayPlayer::kPotButton);
    return (look ? look : findPicture(kPotButtonOff))->getWorldBox().center();
  }
};

TEST_F(BaCayTable, SpeaksTheServersBytes) {
  join(seated());
  // Bets of 1,000 to 20,000, a pot of 1,000, chair 1 deals, a fee of 5%, a cap of a third of the gold, and the side
  // bets at 2,000 and 5,000.
  receiveFrame(
      hex("80 00 29 01 0C ED 00  00 00 4E 20  00 00 03 E8  00 00 4E 20  00 00 03 E8  01 05 03 00 "
          "02 00 00 00 00 00 00 07 D0 00 00 00 00 00 00 13 88"));
  EXPECT_THAT(chairsShowing("icon_chuong.png"), ElementsAre(1));
  EXPECT_EQ(table().getController().getSideBetLevels(), (std::vector<Gold>{2000, 5000}));
  receive(started());
  receiveFrame(hex("80 00 08 01 0C E9 00 00 00 00 0A"));
  run(1);
  EXPECT_TRUE(findText("1K"));
  takeBytes();

  tapPicture(BaCayPlayer::kConfirmButton);
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 0B 01 0C E7 00 00 00 00 00 00 03 E8"));
  receiveFrame(hex("80 00 0D 01 0C E7 00  00 00 00 00 00 00 03 E8  00"));
  EXPECT_EQ(gold(0), kSeatGold - 1000);
  EXPECT_FALSE(findPicture(BaCayPlayer::kConfirmButton));

  tapPicture(BaCayPlayer::kSideBetButton);
  tap(*seat(2).getSideBet().getLevelButton(1));
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 08 01 0C E4 00 00 00 01 02"));
  EXPECT_EQ(sideBet(2), Status::Offered);

  // Chair 3 offers the first level, and the player accepts.
  receiveFrame(hex("80 00 09 01 0C E4 00  00 00 00 00 03"));
  EXPECT_EQ(sideBet(3), Status::Invited);
  tapPicture(BaCayPlayer::kAcceptButton);
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 08 01 0C EB 01 00 00 00 03"));
  receiveFrame(hex("80 00 07 01 0C EB 00  03 01 00"));
  EXPECT_EQ(sideBet(3), Status::Agreed);
  EXPECT_EQ(gold(0), kSeatGold - 3000);
  EXPECT_EQ(gold(3), kSeatGold - 2000);

  tapPicture(BaCayPlayer::kPotButton);
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 03 01 0C E6"));
  receive(ownCards({0, 51, 20}));
  run(1);
  tapPicture(BaCayPlayer::kRevealButton);
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 03 01 0C E5"));
}

// Each control, tapped twice before the server answers, sends once; the answer of its row makes it send again. The
// rows go through one betting phase in turn.
TEST_F(BaCayTable, EachStakeGoesOnceUntilItIsAnswered) {
  startBetting();
  const auto refuse = [this](int error) {
    return [this, error] {
      receive(BaCayCommand::BetError, Byte(0), Byte(error));
      run(0.1F);
      tapOk();
    };
  };
  struct Row {
    std::string control;
    std::function<void()> reach;
    std::function<void()> tap;
    SentPacket request;
    std::function<void()> answer;
    // Of the control that waits.
    std::string screen = {};
  };
  const std::vector<Row> rows{
      {"the bet", [] {}, [this] { tapPicture(BaCayPlayer::kConfirmButton); }, sent(BaCayCommand::Bet, Long(1000)),
       refuse(2), "bacay-bet-sent"},
      {"the pot", [this] { receive(betted(0, 1000)); }, [this] { tap(potButton()); }, sent(BaCayCommand::JoinChicken),
       refuse(1)},
      // Neither level of the seat offered to sends while the offer waits.
      {"an offer", [this] { tapPicture(BaCayPlayer::kSideBetButton); },
       [this] {
         tap(seat(2).getSideBet().getLevelButton(1)->getWorldBox().center());
         tap(seat(2).getSideBet().getLevelButton(0)->getWorldBox().center());
       },
       sent(BaCayCommand::InviteBetExtra, Int(1), Byte(2)),
       [this] { receive(BaCayCommand::ResponseBetExtra, Byte(2), Bool(false)); }},
      {"an acceptance", [this] { receive(invited(3, 0)); }, [this] { tapPicture(BaCayPlayer::kAcceptButton); },
       sent(BaCayCommand::ResponseBetExtra, Bool(true), Int(3)), [this] { receive(invited(3, 1)); },
       "bacay-side-bets-sent"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.control);
    row.reach();
    takePackets();
    row.tap();
    row.tap();
    EXPECT_THAT(takePackets(), ElementsAre(row.request));
    if (!row.screen.empty()) saveScreen(row.screen);
    row.answer();
    row.tap();
    EXPECT_THAT(takePackets(), ElementsAre(row.request));
  }
}

// Another chair's entry is no answer to the player's; the player's own turns the button off at once, while its chips
// are still on their way.
TEST_F(BaCayTable, OnlyThePlayersOwnEntryAnswersTheTapOnThePot) {
  startBetting();
  receive(betted(0, 1000));
  tap(potButton());
  receive(BaCayCommand::JoinChicken, Byte(2), Long(1000));
  tap(potButton());
  EXPECT_THAT(takePackets(), ElementsAre(sent(BaCayCommand::JoinChicken)));
  receive(BaCayCommand::JoinChicken, Byte(0), Long(2000));
  EXPECT_TRUE(findPicture(kPotButtonOff));
  tap(potButton());
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(BaCayTable, TwoQuickTapsOnTheBackArrowAskToLeaveOnce) {
  join(seated());
  tapPicture(kBackButton);
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));

  // The server started a game in place of an answer, so the leave asked for during it goes out at its end.
  receive(roomInfo());
  receive(started());
  tapPicture(kBackButton);
  receive(TableCommand::GameEnd);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

// Back in the middle of the peeking, only one who plays and has not shown the cards yet gets them to peek at; one
// who watches gets nothing that darkens the table, takes its touches or shows cards.
TEST_F(BaCayTable, OnlyAPlayerWhoseCardsAreStillDownComesBackToPeek) {
  const auto deck = [](int chair, bool isFaceUp) {
    return isFaceUp ? group(Byte(chair), Bool(true), list<Byte>({4, 8, 12}), Bool(true), Long(2000), Bool(false),
                            Byte(0), Int(-1))
                    : group(Byte(chair), Bool(false), Bool(true), Long(2000), Bool(false), Byte(0), Int(-1));
  };
  struct Row {
    std::string who;
    std::vector<int> statuses;
    std::vector<Raw> decks;
    bool peeks;
  };
  const std::vector<Row> rows{
      {"a watcher", {5, 3, 3, 0, 0, 0}, {deck(1, false), deck(2, false)}, false},
      {"a player", {3, 3, 3, 0, 0, 0}, {deck(0, false), deck(1, false), deck(2, false)}, true},
      {"a player who has shown them", {3, 3, 3, 0, 0, 0}, {deck(0, true), deck(1, false), deck(2, false)}, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.who);
    // Chair 1 deals, and the peeking has 8 seconds to go.
    join(serverPacket(TableCommand::TableInfoReconnect, list<Byte>(row.statuses), playersFor(row.statuses), Byte(0),
                      Long(1000), Int(6), Byte(1), Byte(0), Byte(0), Byte(0), Byte(0), Byte(1), Byte(3), Int(8),
                      Long(0), list<Raw, Count::Byte>(row.decks), list<Byte>({1, 2, 3}),
                      list<Long, Count::Byte>({2000, 5000})));
    run(1);
    takePackets();
    EXPECT_EQ(find<BaCayShowCardLayer>() != nullptr, row.peeks);
    if (row.peeks) saveScreen("bacay-peek-after-snapshot");
    // Where the button to show the cards would be.
    tap(Vec2{kDefaultWindow.width - 60, 60});
    EXPECT_EQ(takePackets(), row.peeks ? std::vector{sent(BaCayCommand::ShowCard)} : std::vector<SentPacket>{});
  }
}

// One who sits out the game is offered no bet in it.
TEST_F(BaCayTable, OnlyThoseDealtInAreOfferedABet) {
  join(seated());
  receive(roomInfo());
  receive(started({false, true, true, true, false, false}));
  receive(BaCayCommand::BetStart, Int(10));
  EXPECT_FALSE(findPicture(BaCayPlayer::kConfirmButton));
}

TEST_F(BaCayTable, PacketsHeldBackBeforeTheSeatArePlayedAfterIt) {
  receive(roomInfo({.dealer = 2, .levels = {3000, 7000}}));
  receive(invited(1, 0));
  receive(invited(3, 1));
  receive(TableCommand::GameStart, Int(0));
  // The seat's gold already counts what moved before it.
  receive(betted(2, 4000));
  receive(BaCayCommand::UpdatePlayerData, Byte(3), Long(1));
  join(seated());
  EXPECT_EQ(gold(2), kSeatGold);
  EXPECT_EQ(gold(3), kSeatGold);
  EXPECT_EQ(table().getController().getSideBetLevels(), (std::vector<Gold>{3000, 7000}));
  EXPECT_EQ(table().getController().getDealer(), 2);
  EXPECT_EQ(sideBet(1), Status::Invited);
  EXPECT_EQ(sideBet(3), Status::Invited);
  EXPECT_EQ(seat(3).getSideBet().getStake(), 7000);
  EXPECT_EQ(table().getController().getGameState(), GameState::Starting) << "Only the game's own commands wait.";
  saveScreen("bacay-invited");
}

// Only the settings, and before the snapshot, which has the last word on the dealer and the side-bet levels.
TEST_F(BaCayTable, ASnapshotTakesOnlyTheRoomSettingsThatCameBeforeIt) {
  receive(roomInfo({.dealer = 2, .potStake = 3000, .levels = {3000, 7000}}));
  receive(invited(1, 0));
  const std::vector statuses{3, 3, 3, 0, 0, 0};
  // In the peeking phase: chair 1 deals, chair 2 has bet 4,000, joined the pot and shown its cards, and has a side bet
  // with the player at the first level.
  const Raw decks = list<Raw, Count::Byte>(
      {group(Byte(0), Bool(false), Bool(true), Long(2000), Bool(false), Byte(0), Int(-1)),
       group(Byte(1), Bool(false), Bool(false), Bool(true), Byte(0), Int(-1)),
       group(Byte(2), Bool(true), list<Byte>({4, 8, 12}), Bool(true), Long(4000), Bool(true), Byte(3), Int(0))});
  receive(serverPacket(TableCommand::TableInfoReconnect, list<Byte>(statuses), playersFor(statuses), Byte(0),
                       Long(1000), Int(6), Byte(1), Byte(0), Byte(0), Byte(0), Byte(0), Byte(1), Byte(3), Int(8),
                       Long(2000), decks, list<Byte>({1, 2, 3}), list<Long, Count::Byte>({2500, 6000})));
  ASSERT_TRUE(runUntil([] { return SocketListenerBaCay::gameView() != nullptr; }, 2));
  run(1);

  EXPECT_EQ(table().getController().getSideBetLevels(), (std::vector<Gold>{2500, 6000}));
  EXPECT_EQ(table().getController().getPotStake(), 3000);
  // The snapshot already tells of every offer, and the peeking has begun.
  EXPECT_EQ(sideBet(1), Status::Lapsed);
  EXPECT_EQ(sideBet(2), Status::Agreed);
  EXPECT_TRUE(seat(2).getSideBet().getLevelButton(0)->isVisible());
  EXPECT_THAT(chairsShowing("iconGa.png"), UnorderedElementsAre(1, 2));
  EXPECT_THAT(chairsShowing("icon_chuong.png"), ElementsAre(1));
  EXPECT_TRUE(findPicture(BaCayPlayer::kRevealButton));
  EXPECT_EQ(seat(2).getnCards(), (std::vector<int>{4, 8, 12}));
  EXPECT_TRUE(findText("4K"));

  // A second snapshot replaces the seats, and its levels stand.
  receive(serverPacket(TableCommand::TableInfoReconnect, list<Byte>({3, 0, 3, 0, 0, 0}), playersFor({3, 0, 3, 0, 0, 0}),
                       Byte(0), Long(1000), Int(6), Byte(1), Byte(0), Byte(0), Byte(0), Byte(0), Byte(2), Byte(2),
                       Int(8), Long(0), list<Raw, Count::Byte>({}), list<Byte>({}),
                       list<Long, Count::Byte>({2500, 6000})));
  run(0.1F);
  EXPECT_EQ(table().getSeats().size(), 2U);
  EXPECT_EQ(findAll<BaCaySideBetMenu>().size(), 2U);
  EXPECT_EQ(table().getController().getSideBetLevels(), (std::vector<Gold>{2500, 6000}));
}

TEST_F(BaCayTable, AnOfferBeforeTheBetOpensTheSideBetsAfterIt) {
  startBetting();
  receive(invited(2, 0));
  EXPECT_FALSE(seat(2).getSideBet().getLevelButton(0)->isVisible());
  receive(betted(0, 1000));
  EXPECT_TRUE(findPicture("bg_danhbien.png"));
  EXPECT_TRUE(findPicture(BaCayPlayer::kAcceptButton));
  EXPECT_TRUE(seat(3).getSideBet().getLevelButton(1)->isVisible());

  // With only the dealer to play against, there is nobody for a side bet.
  receive(TableCommand::GameEnd);
  receive(started({true, true, false, false, false, false}));
  receive(BaCayCommand::BetStart, Int(10));
  receive(betted(0, 1000));
  EXPECT_FALSE(findPicture(BaCayPlayer::kSideBetButton));
  EXPECT_TRUE(findPicture(BaCayPlayer::kPotButton));
}

// Chair 2 sits left of the middle with its cards on its right, chair 3 right of it with its cards on its left.
TEST_F(BaCayTable, AnAgreedSideBetLeavesTheSeatsCardsInSight) {
  startBetting();
  receive(betted(0, 1000));
  receive(agreed(2, 1));
  receive(agreed(3, 0));
  for (const int chair : {2, 3}) {
    ASSERT_EQ(sideBet(chair), Status::Agreed) << chair;
    ASSERT_EQ(seat(chair).getnCards().size(), 3U) << chair;
    const BaCaySideBetMenu& menu = seat(chair).getSideBet();
    const int level = chair == 2 ? 1 : 0;
    ASSERT_TRUE(menu.getLevelButton(level)->isVisible()) << chair;
    const Rect stake = menu.getLevelButton(level)->getWorldBox();
    for (const auto& card : findAll<CardSprite>()) {
      if (card->getParent() != &seat(chair)) continue;
      EXPECT_FALSE(stake.intersects(card->getWorldBox())) << chair;
    }
  }
}

TEST_F(BaCayTable, OnlyTheWinnerOfTheContestWearsTheDealersMarks) {
  join(seated());
  receive(roomInfo());
  EXPECT_THAT(chairsShowing("ava-chuong.png"), ElementsAre(1));
  receive(contest(3, {0, 1, 2, 3}));
  run(1);
  EXPECT_EQ(findAll<CardSprite>().size(), 4U);
  run(2.1F);
  EXPECT_THAT(chairsShowing("icon_chuong.png"), ElementsAre(3));
  EXPECT_THAT(chairsShowing("ava-chuong.png"), ElementsAre(3));
  EXPECT_THAT(findAll<CardSprite>(), IsEmpty());

  // A new dealer's mark travels there.
  receive(BaCayCommand::ChangeDealer, Byte(0));
  run(0.25F);
  EXPECT_THAT(chairsShowing("icon_chuong.png"), IsEmpty());
  EXPECT_EQ(findPictures("icon_chuong.png").size(), 1U);
  run(0.5F);
  EXPECT_THAT(chairsShowing("icon_chuong.png"), ElementsAre(0));
  EXPECT_TRUE(table().getController().isDealer());
}

TEST_F(BaCayTable, OnlyTheChairsThatTheStartFlagsAreDealt) {
  join(seated());
  receive(roomInfo());
  receive(started());
  run(1);
  for (const int chair : {0, 1, 2, 3}) EXPECT_EQ(seat(chair).getnCards().size(), 3U) << chair;
  receive(TableCommand::GameEnd);
  receive(started({true, true, false, true, false, false}));
  run(1);
  EXPECT_THAT(seat(2).getnCards(), IsEmpty());
  EXPECT_EQ(seat(3).getnCards().size(), 3U);
  EXPECT_EQ(findAll<CardSprite>().size(), 9U);
}

TEST_F(BaCayTable, SideBetButtonsGoWithTheirSeat) {
  join(seated());
  EXPECT_EQ(findAll<BaCaySideBetMenu>().size(), 4U);
  receive(TableCommand::UserExitRoom, Byte(3));
  run(0.1F);
  EXPECT_EQ(findAll<BaCaySideBetMenu>().size(), 3U);
  // A second seat confirmation replaces every seat.
  join(seated({1, 0, 1, 0, 0, 0}));
  EXPECT_EQ(findAll<BaCayDeck>().size(), 2U);
  EXPECT_EQ(findAll<BaCaySideBetMenu>().size(), 2U);
  EXPECT_EQ(table().getSeats().size(), 2U);
}

TEST_F(BaCayTable, ResultsPayWithMultipliersAfterTheFee) {
  startBetting();
  for (const auto& [chair, amount] : {std::pair(0, 1000), std::pair(2, 2000), std::pair(3, 1000)}) {
    receive(betted(chair, amount));
    receive(BaCayCommand::JoinChicken, Byte(chair), Long(3000));
  }
  run(1);
  // The player wins twice the bet, chair 2 loses three times it, chair 3 loses once; chair 2 takes the pot.
  const Raw players = list<Raw, Count::Byte>({group(Byte(0), Bool(true), Long(1000), Int(10), Byte(2)),
                                              group(Byte(2), Bool(false), Long(2000), Int(4), Byte(3)),
                                              group(Byte(3), Bool(false), Long(1000), Int(6), Byte(1))});
  receive(BaCayCommand::GameResult, Byte(2), Long(3000), Byte(1), Long(5000), Byte(0), Int(7), Byte(0), players);
  run(0.5F);
  EXPECT_THAT(numbers(), UnorderedElementsAre("+1.900", "-6.000", "-1.000", "+4.750"));
  EXPECT_THAT(chairsShowing("10.png"), ElementsAre(0));
  run(2);
  EXPECT_THAT(numbers(), ::testing::Contains("+1.900"));
  EXPECT_EQ(gold(0), kSeatGold - 1000 - 1000 + 1000 + 1900);
  EXPECT_EQ(gold(1), kSeatGold + 4750);
  EXPECT_EQ(gold(2), kSeatGold - 2000 - 1000 - 4000 + 2900);
  EXPECT_EQ(gold(3), kSeatGold - 1000 - 1000);
}

TEST_F(BaCayTable, SideBetResultsStayAndAGoldUpdateCutsThemShort) {
  startBetting();
  receive(betted(0, 1000));
  receive(agreed(2, 0));
  receive(agreed(3, 1));
  EXPECT_EQ(gold(2), kSeatGold - 2000);
  receive(ownCards({0, 4, 8}));
  EXPECT_EQ(sideBet(2), Status::Agreed);
  // Chair 2 lost at twice the stake, chair 3 won once.
  const Raw results = list<Raw, Count::Byte>(
      {group(Int(2), Int(2000), Bool(false), Byte(2)), group(Int(3), Int(5000), Bool(true), Byte(1))});
  receive(BaCayCommand::BetExtraResult, results);
  run(4.1F);
  EXPECT_EQ(gold(2), kSeatGold - 4000);
  EXPECT_EQ(gold(3), kSeatGold - 5000 + 9750);
  EXPECT_EQ(gold(0), kSeatGold - 1000 - 7000 + 2000 + 3800);
  // What comes next counts from there.
  receive(betted(2, 1000));
  EXPECT_EQ(gold(2), kSeatGold - 5000);
  EXPECT_EQ(seat(2).getProfile().getPlayer().gold, gold(2));

  receive(BaCayCommand::BetExtraResult, results);
  run(1);
  receive(BaCayCommand::UpdatePlayerData, Byte(3), Long(123456));
  run(4);
  EXPECT_EQ(gold(3), 123456);
  EXPECT_EQ(gold(2), kSeatGold - 5000);
}

TEST_F(BaCayTable, TheSeatSetsTheStateOfTheTable) {
  join(seated({1, 0, 0, 0, 0, 0}));
  EXPECT_EQ(table().getController().getGameState(), GameState::TooFewPlayers);
  join(seated({1, 1, 0, 0, 0, 0}));
  EXPECT_EQ(table().getController().getGameState(), GameState::Starting);
  EXPECT_THAT(takePackets(), IsEmpty());
  join(seated({5, 3, 3, 0, 0, 0}));
  EXPECT_EQ(table().getController().getGameState(), GameState::Ended);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));
  EXPECT_TRUE(findPicture("mb_dangxem.png"));

  // The dealer goes, and nobody deals.
  receive(roomInfo({.dealer = 1}));
  receive(TableCommand::UserExitRoom, Byte(1));
  EXPECT_EQ(table().getController().getDealer(), kNoSeat);
  EXPECT_FALSE(table().getController().isDealer());
}

// Even one named to deal, a watcher brought back by a snapshot is offered the start only once the game is over.
TEST_F(BaCayTable, AWatcherBackByASnapshotIsOfferedTheStartOnlyAfterTheGame) {
  constexpr char kStartButton[] = "startbuttom/BAT.png";
  const std::vector statuses{5, 3, 3, 0, 0, 0};
  // In the result phase, with chair 1 dealing.
  join(serverPacket(TableCommand::TableInfoReconnect, list<Byte>(statuses), playersFor(statuses), Byte(0), Long(1000),
                    Int(6), Byte(1), Byte(0), Byte(0), Byte(0), Byte(0), Byte(1), Byte(4), Int(8), Long(0),
                    list<Raw, Count::Byte>({}), list<Byte>({}), list<Long, Count::Byte>({2500, 6000})));
  receive(BaCayCommand::ChangeDealer, Byte(0));
  run(0.5F);
  EXPECT_FALSE(findPicture(kStartButton));
  receive(TableCommand::GameEnd);
  run(0.5F);
  EXPECT_TRUE(findPicture(kStartButton));
}

TEST_F(BaCayTable, BetErrorsAreExplained) {
  startBetting();
  receive(BaCayCommand::BetError, Byte(0), Byte(1));
  run(0.1F);
  EXPECT_EQ(dialogText(), textOf("t_m2"));
  tapOk();
  receive(BaCayCommand::BetError, Byte(0), Byte(2));
  run(0.1F);
  EXPECT_EQ(dialogText(), textOf("t_m3"));
  tapOk();
  receive(BaCayCommand::BetError, Byte(0), Byte(9));
  run(0.1F);
  EXPECT_EQ(dialogText(), "");
}

TEST_F(BaCayTable, NumbersFromTheServerAreCheckedWhereTheyEnter) {
  join(seated());
  // No cap by gold, and no pot.
  receive(roomInfo({.potStake = 0, .capDivisor = 0}));
  receive(started({true, true, true, true, true, true}, 20000));
  for (const int chair : {-1, 6, 200}) receive(betted(chair, 1000));
  receive(shown(1, {3, 77, 255}));
  receive(shown(2, {5, 6, 7, 8, 9, 10, 11}));
  receive(contest(255, {9, 0}));
  run(3);
  receive(started());
  receive(shown(1, {3, 77, 255}));
  run(1);
  EXPECT_EQ(seat(1).getnCards(), (std::vector<int>{3, -1, -1}));
  receive(BaCayCommand::GameResult, Byte(1), Long(3000), Byte(9), Long(5000), Byte(7), Int(77), Byte(0),
          list<Raw, Count::Byte>({group(Byte(8), Bool(true), Long(1000), Int(-3), Byte(255))}));
  run(3);
  EXPECT_EQ(gold(1), kSeatGold) << "Without a stake the pot is not worked out.";
  EXPECT_EQ(findAll<BaCayDeck>().size(), 4U);
}

}  // namespace
}  // namespace cardhall::test::bacay
