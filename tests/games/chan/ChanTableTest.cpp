// The Chan table against hand-written packets.
#include <functional>
#include <set>

#include <gmock/gmock.h>

#include "core/config/ConfigLoader.h"
#include "games/phom_chan/chan/rules/ChanRules.h"
#include "games/phom_chan/chan/view/ChanCardPool.h"
#include "games/phom_chan/chan/view/ChanTimerBar.h"
#include "games/phom_chan/chan/view/ChanTools.h"
#include "games/phom_chan/chan/view/ChiaBaiEffect.h"
#include "tests/games/chan/ChanScript.h"
#include "tests/support/TableDriver.h"
#include "ui/dialogs/WaitingScreen.h"
#include "ui/table/StartButton.h"

namespace cardhall::test::chan {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ChanTable : public ::testing::Test, public TableDriver {
 protected:
  ChanTable() : TableDriver(game_id::kChan, makeListener<SocketListenerChan>) {}

  // Seated at chair 0 of four, with a game begun whose first dealer is `dealer`, and these cards in hand.
  void play(const std::vector<int>& cards = {0, 5, 10, 40, 41, 77}, int dealer = 1) {
    join(seated());
    receive(gameStart(dealer));
    receive(hand(cards));
    run(1);
    takePackets();
  }

  std::vector<int> chairsWithAreas() const {
    std::vector<int> chairs;
    for (const auto& each : findAll<ChanPlayerArea>()) chairs.push_back(each->getChair());
    std::ranges::sort(chairs);
    return chairs;
  }

  static bool isStartShown() {
    const auto& button = *findStart();
    return button.isShown() && button.isTouchEnabled();
  }
  static Ref<StartButton> findStart() {
    for (const auto& child : table().getChildren()) {
      if (auto button = std::dynamic_pointer_cast<StartButton>(child)) return button;
    }
    return nullptr;
  }

  static Color faceColor(const ChanCardSprite& card) {
    for (const auto& child : card.getChildren()) {
      const auto face = std::dynamic_pointer_cast<Sprite>(child);
      if (face && face->getPictureName() == art::chanFace(card.getCard())) return face->getColor();
    }
    ADD_FAILURE() << "a card without a face";
    return {};
  }

  // The last card of the fan is drawn over all the others.
  void tapLastCard() { tap(*table().getOwnArea()->getHand().getCards().back()); }
};

TEST_F(ChanTable, SpeaksTheServersBytes) {
  join(seated());
  // A game whose first dealer is the player, who may draw for it.
  receive(gameStart(0));
  // A dealt hand: the empty slot 100 is left out.
  receiveFrame(hex("80 00 0B 01 0B CE 00  00 04 00 63 64 39 00"));
  run(1);
  EXPECT_THAT(handIds(), ElementsAre(0, 99, 57));
  EXPECT_TRUE(table().getPile().isShown());

  receiveFrame(hex("80 00 08 01 0B CF 00  00 14 01 00"));
  run(0.1F);
  tapPicture("btn_boc_active.png");
  receiveFrame(hex("80 00 09 01 0B E0 00  00 00 2A 14 00"));
  run(0.5F);
  EXPECT_THAT(rowIds(0), ElementsAre(42));
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 03 01 0B E0"));

  table().getController().sendBocCai();
  table().getController().sendThrowCard(ChanCard(57));
  table().getController().sendGetCard(ChanCard(99));
  table().getController().sendDuoi();
  table().getController().sendChiu();
  table().getController().sendBoChiu();
  EXPECT_THAT(takePackets(), ElementsAre(sent(ChanCommand::BocCai, Byte(0)), sent(ChanCommand::ThrowCard, Byte(57)),
                                         sent(ChanCommand::GetCard, Byte(99)), sent(ChanCommand::Duoi),
                                         sent(ChanCommand::Chiu), sent(ChanCommand::BoChiu)));

  // The start is the owner's, between games.
  receive(TableCommand::GameEnd);
  receive(TableCommand::UpdateOwnerRoom, Byte(0));
  table().getController().ready();
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 03 01 0B C5"));
}

TEST_F(ChanTable, SeatsEachChairOnceWhereverItIsOnScreen) {
  join(seated({1, 1, 0, 1}));
  EXPECT_THAT(chairsWithAreas(), ElementsAre(0, 1, 3));
  EXPECT_TRUE(table().getOwnArea());
  EXPECT_FALSE(table().getOwnArea()->getProfile().isVisible());
  EXPECT_EQ(std::dynamic_pointer_cast<FriendPlayerArea>(area(3))->getLocation(), 3);
  // The table has no chat: no button, and a line from another seat shows nowhere.
  EXPECT_FALSE(findPicture("play/play_chat.png"));
  receive(TableCommand::ChatMessage, Byte(1), String("Khách 1"), String("Xin chào"));
  run(0.5F);
  EXPECT_FALSE(findText("Xin chào"));

  // Seating a chair again, by any message, replaces its area.
  receive(TableCommand::NewUserJoin, Int(202), String(""), String("Mai"), Long(700), Long(0), Int(0), Int(0), Byte(2),
          Int(1), String(""), Byte(0));
  receive(TableCommand::NewUserJoin, Int(203), String(""), String("Huy"), Long(700), Long(0), Int(0), Int(0), Byte(2),
          Int(1), String(""), Byte(0));
  receive(seated({1, 1, 1, 1}));
  EXPECT_THAT(chairsWithAreas(), ElementsAre(0, 1, 2, 3));
  EXPECT_EQ(findAll<MyPlayerArea>().size(), 1U);

  // Between games a leaver's area goes at once; a chair out of range is ignored.
  receive(TableCommand::UserExitRoom, Byte(0), Byte(2), String(""));
  receive(TableCommand::UserExitRoom, Byte(0), Byte(7), String(""));
  receive(TableCommand::KickFromRoom, Byte(255), Byte(4));
  EXPECT_THAT(chairsWithAreas(), ElementsAre(0, 1, 3));
  EXPECT_THAT(takePackets(), IsEmpty());
}

TEST_F(ChanTable, OnlyUserMinusOneIsAnEmptySeatAndAWatcherAsksForTheGame) {
  join(seated({1, 1, 0, 0}));
  takePackets();
  std::vector<st_PlayerFull> players = playersFor({1, 4, 1, 0});
  players[2].userId = 255;
  receive(matchUpdate(1, {1, 4, 1, 0}, players));
  EXPECT_THAT(chairsWithAreas(), ElementsAre(0, 1, 2));
  EXPECT_EQ(table().getOwnArea(), area(1));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));

  // Without a chair of its own the table is shown as it is numbered.
  receive(matchUpdate(255, {1, 1, 1, 0}, playersFor({1, 1, 1, 0})));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));
  EXPECT_FALSE(table().getOwnArea());
  for (const int chair : {0, 1, 2}) {
    EXPECT_EQ(table().getLocation(chair), chair);
    EXPECT_EQ(std::dynamic_pointer_cast<FriendPlayerArea>(area(chair))->getLocation(), chair);
  }
}

// The owner's mark asks for two seats, a seat that arrives or a game that ends for the owner's own.
TEST_F(ChanTable, TheOwnerSeesTheStartButtonBetweenGames) {
  join(seated({1, 0, 0, 0}, 0, 100));
  run(0.5F);
  EXPECT_FALSE(isStartShown());
  receive(TableCommand::NewUserJoin, Int(202), String(""), String("Mai"), Long(700), Long(0), Int(0), Int(0), Byte(1),
          Int(1), String(""), Byte(0));
  run(0.5F);
  EXPECT_TRUE(isStartShown());
  tap(findStart()->convertToWorldSpace(findStart()->getTouchRect().center()));
  run(0.5F);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));
  // Unlike the other tables, Chan's is silent.
  EXPECT_THAT(takeSounds(), IsEmpty());

  receive(gameStart(0));
  run(0.5F);
  EXPECT_FALSE(isStartShown());
  receive(TableCommand::UpdateOwnerRoom, Byte(1));
  receive(TableCommand::UpdateOwnerRoom, Byte(0));
  run(0.5F);
  EXPECT_FALSE(isStartShown());

  receive(TableCommand::UserExitRoom, Byte(0), Byte(1), String(""));
  receive(TableCommand::GameEnd);
  run(0.5F);
  EXPECT_TRUE(isStartShown());
  receive(TableCommand::UpdateOwnerRoom, Byte(0));
  run(0.5F);
  EXPECT_TRUE(isStartShown());
  receive(TableCommand::UpdateOwnerRoom, Byte(3));
  run(0.5F);
  EXPECT_FALSE(isStartShown());
}

TEST_F(ChanTable, ALeaveAskedForDuringAGameIsSentAtItsEnd) {
  play();
  // A player of the game keeps the seat and the cards on show until the end.
  receive(thrown(2, 3, 60));
  receive(TableCommand::UserExitRoom, Byte(0), Byte(2), String(""));
  run(0.5F);
  EXPECT_THAT(chairsWithAreas(), ElementsAre(0, 1, 2, 3));
  EXPECT_THAT(rowIds(3), ElementsAre(60));

  const auto leave = [this] { return findPicture("contentUI/contentTL/room/back_icon.png"); };
  const Color normal = leave()->getColor();
  table().onQuitButtonClick();
  EXPECT_NE(leave()->getColor(), normal);
  EXPECT_TRUE(findText("Game sẽ được thoát sau khi ván chơi kết thúc"));
  run(0.5F);
  saveScreen("chan-leave-asked");
  table().onQuitButtonClick();
  EXPECT_EQ(leave()->getColor(), normal);
  EXPECT_TRUE(findText("Hủy đăng ký thoát game"));
  receive(TableCommand::GameEnd);
  EXPECT_THAT(takePackets(), IsEmpty());
  EXPECT_THAT(chairsWithAreas(), ElementsAre(0, 1, 3));
  EXPECT_THAT(rowIds(3), IsEmpty());

  receive(gameStart(1));
  table().onQuitButtonClick();
  EXPECT_THAT(takePackets(), IsEmpty());
  receive(TableCommand::GameEnd);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(ChanTable, TheDrawButtonServesOneDrawOnAnOwnTurnThatAllowsIt) {
  play();
  ChanCardPool& pile = table().getPile();
  EXPECT_FALSE(pile.canBoc());
  receive(turn(0, false));
  EXPECT_FALSE(pile.canBoc());
  EXPECT_EQ(table().getTurnChair(), 0);
  receive(turn(0, true));
  ASSERT_TRUE(pile.canBoc());
  tapPicture("btn_boc_active.png");
  tapPicture("btn_boc_disible.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(ChanCommand::BocLoc)));
  EXPECT_FALSE(pile.canBoc());

  receive(turn(0, true));
  receive(turn(1, true));
  EXPECT_FALSE(pile.canBoc());
  EXPECT_EQ(table().getTurnChair(), 1);
}

TEST_F(ChanTable, CardsMoveBetweenTheAreasAsTheServerSays) {
  play({0, 5, 10, 40, 41, 77});
  // Chair 1 throws into the row of chair 2, which eats it with its own card.
  receive(thrown(1, 2, 44, 3));
  EXPECT_TRUE(findText("Treo tranh"));
  run(0.5F);
  EXPECT_THAT(rowIds(2), ElementsAre(44));
  EXPECT_EQ(faceColor(*area(2)->getThrows().getCards().front()), color::kWhite);
  EXPECT_EQ(table().getLastCard(), ChanCard(44));
  receive(eaten(2, 2, 44, 45));
  run(0.5F);
  EXPECT_THAT(rowIds(2), IsEmpty());
  EXPECT_THAT(eatenIds(2), ElementsAre(45, 44));

  // The player eats from chair 3's row with a card of the hand, and throws another. A card drawn from the pile is
  // marked in the row; a thrown one is not.
  receive(drawn(3, 42));
  run(0.5F);
  EXPECT_THAT(rowIds(3), ElementsAre(42));
  EXPECT_EQ(faceColor(*area(3)->getThrows().getCards().front()), (Color{100, 100, 255}));
  receive(eaten(3, 0, 42, 41));
  run(0.5F);
  EXPECT_THAT(eatenIds(0), ElementsAre(41, 42));
  EXPECT_THAT(handIds(), ElementsAre(0, 5, 10, 40, 77));
  receive(thrown(0, 1, 77));
  run(0.5F);
  EXPECT_THAT(handIds(), ElementsAre(0, 5, 10, 40));
  EXPECT_THAT(rowIds(1), ElementsAre(77));

  // What is not there changes nothing: a card not in the row, one not in the hand, a chair out of range.
  receive(eaten(1, 0, 60, 0));
  receive(eaten(1, 0, 77, 99));
  receive(thrown(0, 1, 99));
  receive(thrown(9, 1, 3));
  receive(drawn(200, 3));
  run(0.5F);
  EXPECT_THAT(handIds(), ElementsAre(0, 5, 10, 40));
  EXPECT_THAT(rowIds(1), ElementsAre(77));

  // A card id that is no card shows its back.
  receive(thrown(2, 1, 180));
  run(0.5F);
  EXPECT_THAT(rowIds(1), ElementsAre(77, 100));
}

TEST_F(ChanTable, APlayThatComesBeforeTheLastHasLandedFindsItsCard) {
  play({0, 5, 10, 40, 41, 77});
  receive(drawn(1, 44));
  receive(thrown(2, 1, 46));
  receive(eaten(1, 0, 44, 41));
  receive(eaten(1, 3, 46, 47));
  EXPECT_THAT(rowIds(1), IsEmpty());
  run(0.5F);
  EXPECT_THAT(eatenIds(0), ElementsAre(41, 44));
  EXPECT_THAT(eatenIds(3), ElementsAre(47, 46));
  EXPECT_THAT(handIds(), ElementsAre(0, 5, 10, 40, 77));
}

TEST_F(ChanTable, ARowOfTenSqueezesIntoTheLengthOfNine) {
  play();
  for (int card = 50; card < 59; ++card) receive(drawn(1, card));
  run(0.5F);
  const auto& cards = area(1)->getThrows().getCards();
  const float width = chanCardSize(ChanCardSprite::THROW_AND_EATE_SCALE).width;
  ASSERT_EQ(cards.size(), 9U);
  EXPECT_FLOAT_EQ(cards[1]->getPosition().x, std::floor(width));
  EXPECT_FLOAT_EQ(cards[8]->getPosition().x, 8 * width);
  receive(drawn(1, 59));
  run(0.5F);
  EXPECT_FLOAT_EQ(cards[1]->getPosition().x, std::floor(8 * width / 9));
  EXPECT_FLOAT_EQ(cards[9]->getPosition().x, 8 * width);
}

TEST_F(ChanTable, TheHandFansAndSelectsOneCard) {
  EXPECT_EQ(ChanHandCard::getGocMotQuanBai(0, 19), -117);
  EXPECT_EQ(ChanHandCard::getGocMotQuanBai(18, 19), 117);
  play({0, 5, 10, 40, 41, 77});
  const auto& cards = table().getOwnArea()->getHand().getCards();
  EXPECT_EQ(cards.front()->getRotation(), ChanHandCard::getGocMotQuanBai(0, 6));
  const Size small = cards.back()->getContentSize();
  tapLastCard();
  EXPECT_EQ(table().getOwnArea()->getHand().getSelectedCard(), cards.back().get());
  EXPECT_FLOAT_EQ(cards.back()->getWidth(), small.width / 0.5F * 0.6F);
  tapLastCard();
  EXPECT_EQ(table().getOwnArea()->getHand().getSelectedCard(), nullptr);
  EXPECT_EQ(cards.back()->getContentSize(), small);
}

TEST_F(ChanTable, TheActionBarActsOnTheSelectedCard) {
  play({0, 5, 10, 40, 41, 77});
  const auto own = table().getOwnArea();
  own->addAt(ToolPlayer::create(*own), {640, 420});
  tapPicture("btn_eat_active.png");
  receive(drawn(1, 78));
  run(0.5F);
  tapPicture("btn_eat_active.png");
  EXPECT_THAT(takePackets(), IsEmpty());

  // 77 and 78 are one kind; 41 is another number.
  own->getHand().onCardClick(*own->getHand().getCards()[4]);
  tapPicture("btn_eat_active.png");
  own->getHand().onCardClick(*own->getHand().getCards()[5]);
  tapPicture("btn_eat_active.png");
  tapPicture("btn_danh_active.png");
  tapPicture("btn_chiu.png");
  tapPicture("btn_duoi_active.png");
  tapPicture("btn_duoi_disible.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(ChanCommand::GetCard, Byte(77)), sent(ChanCommand::ThrowCard, Byte(77)),
                                         sent(ChanCommand::Chiu), sent(ChanCommand::Duoi)));
}

TEST_F(ChanTable, TheOpeningDealsGathersAndWaitsForTheFirstDealersDraw) {
  join(seated());
  receive(gameStart(0));
  ChiaBaiEffect& dealing = table().getDealing();
  run(3.3F);
  EXPECT_EQ(dealing.getPileCount(), 0);
  run(1.1F);
  EXPECT_EQ(dealing.getPileCount(), 5);
  ASSERT_TRUE(dealing.hasBocCaiButton());
  run(10);
  EXPECT_EQ(dealing.getPileCount(), 5);

  dealing.onBocCaiButtonClick();
  dealing.onBocCaiButtonClick();
  EXPECT_THAT(takePackets(), ElementsAre(sent(ChanCommand::BocCai, Byte(0))));
  receive(bocCai(17, 2));
  EXPECT_FALSE(dealing.hasBocCaiButton());
  run(1.2F);
  EXPECT_FALSE(table().getDealing().getChildren().empty());
  run(1.5F);
  EXPECT_TRUE(dealing.getChildren().empty());
}

// A draw that comes before the piles are gathered waits for them, and then leaves nothing on the table.
TEST_F(ChanTable, AnEarlyDrawWaitsForThePilesAndTheReplayNeedsAFirstDealer) {
  join(seated());
  table().onChiaBai();
  EXPECT_TRUE(table().getDealing().getChildren().empty());
  receive(bocCai(17, 2));
  EXPECT_TRUE(table().getDealing().getChildren().empty());

  receive(gameStart(3));
  run(1);
  receive(bocCai(17, 2));
  EXPECT_FALSE(table().getDealing().getChildren().empty());
  EXPECT_EQ(table().getDealing().getPileCount(), 0);
  run(3.4F);
  EXPECT_LT(table().getDealing().getPileCount(), 5) << "the draw has begun";
  receive(bocCai(17, 2));
  run(3);
  EXPECT_TRUE(table().getDealing().getChildren().empty());
  EXPECT_FALSE(table().getDealing().hasBocCaiButton());

  table().onChiaBai();
  run(4.3F);
  EXPECT_EQ(table().getDealing().getPileCount(), 5);
  EXPECT_FALSE(table().getDealing().hasBocCaiButton());
}

TEST_F(ChanTable, OneTableOpensAndItsSlotEmptiesWhenItCloses) {
  WaitingScreen::startWaitingFor(30, TableCommand::JoinRoomSuccess);
  join(seated());
  EXPECT_FALSE(isBusy());
  const ChanView* first = &table();
  receive(seated({1, 1, 0, 0}));
  run(1);
  EXPECT_EQ(&table(), first);
  EXPECT_THAT(chairsWithAreas(), ElementsAre(0, 1));

  receive(LobbyCommand::LeftTable);
  EXPECT_TRUE(waitFor("the lobby", [this] { return isInLobby(); }));
  EXPECT_EQ(SocketListenerChan::gameController(), nullptr);
  receive(thrown(1, 0, 3));
  receive(gameStart(0));
  EXPECT_TRUE(isInLobby());
}

TEST_F(ChanTable, EveryFoulHasItsOwnText) {
  std::set<std::string> texts;
  for (int code = 1; code <= ChanRules::kFoulCount; ++code)
    texts.insert(ConfigLoader::CFS(ChanRules::getFoulTextKey(code)));
  EXPECT_EQ(texts.size(), 14U);
  EXPECT_TRUE(texts.contains("Ăn lại quân đã đánh"));
  EXPECT_TRUE(texts.contains("Ăn cạ chuyên chờ"));

  // An unknown code hides the name; none leaves it.
  play();
  receive(thrown(1, 2, 44, 15));
  receive(thrown(3, 2, 45));
  EXPECT_FALSE(findText("Khách 1"));
  EXPECT_TRUE(findText("Khách 3"));
}

TEST_F(ChanTable, TheTimerBarsRunDownFromGreenToRed) {
  EXPECT_EQ(ChanTimerBar::colorAt(100), (Color{0, 255, 0}));
  EXPECT_EQ(ChanTimerBar::colorAt(67), (Color{168, 255, 0}));
  EXPECT_EQ(ChanTimerBar::colorAt(50), (Color{255, 255, 0}));
  EXPECT_EQ(ChanTimerBar::colorAt(0), (Color{255, 0, 0}));

  const auto ring = show(CircleProgressbar::create());
  ring->endTime();
  EXPECT_EQ(ring->getPercentage(), 0);
  int completions = 0;
  ring->addCompleteListener([&] { ++completions; });
  ring->runTime(2);
  EXPECT_FLOAT_EQ(ring->getPercentage(), 67);
  run(1);
  EXPECT_NEAR(ring->getPercentage(), 33.5F, 2);
  run(1.2F);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(ring->getPercentage(), 0);

  // A card's bar hides itself when it runs out.
  const auto card = show(ChanCardSprite::create(ChanCard(7), false));
  card->setTimer(1);
  run(1.2F);
  EXPECT_FALSE(card->getChildren().back()->isVisible());
}

// Between games, and to an owner who only watches the game under way, there is nothing to start.
TEST_F(ChanTable, AnOwnerWhoWatchesAGameIsOfferedTheStartOnceItEnds) {
  join(seated({3, 3, 3, 4}, 3, 103));
  run(0.5F);
  EXPECT_FALSE(isStartShown());
  receive(TableCommand::UpdateOwnerRoom, Byte(3));
  run(0.5F);
  EXPECT_FALSE(isStartShown());
  receive(TableCommand::GameEnd);
  run(0.5F);
  EXPECT_TRUE(isStartShown());
}

// The button calls a moment after its tap; a game that has begun meanwhile takes no start, and hides the button.
TEST_F(ChanTable, AStartTappedAsTheGameBeginsIsNotSent) {
  join(seated({1, 1, 0, 0}, 0, 100));
  run(0.5F);
  takePackets();
  tap(findStart()->convertToWorldSpace(findStart()->getTouchRect().center()));
  receive(gameStart(1));
  run(1);
  EXPECT_THAT(takePackets(), IsEmpty());
  EXPECT_FALSE(isStartShown());
}

// A start that nobody answers stays the server's for a while, company or not; then the owner may start again. A game
// that begins answers it, and the start waits for that game's end.
TEST_F(ChanTable, AnUnansweredStartIsOfferedAgainOnceItLapses) {
  const auto tapTheStart = [this] { tap(findStart()->convertToWorldSpace(findStart()->getTouchRect().center())); };
  join(seated({1, 1, 0, 0}, 0, 100));
  run(0.5F);
  takePackets();
  tapTheStart();
  run(0.5F);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));

  receive(TableCommand::NewUserJoin, Int(202), String(""), String("Mai"), Long(700), Long(0), Int(0), Int(0), Byte(2),
          Int(1), String(""), Byte(0));
  run(0.5F);
  EXPECT_FALSE(isStartShown());
  tapTheStart();
  run(3);
  EXPECT_THAT(takePackets(), IsEmpty());
  EXPECT_FALSE(isStartShown());

  run(1.5F);
  EXPECT_TRUE(isStartShown());
  run(0.5F);
  saveScreen("chan-start-again");
  tapTheStart();
  run(0.5F);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));

  receive(gameStart(1));
  run(6);
  EXPECT_FALSE(isStartShown());
  receive(TableCommand::GameEnd);
  run(0.5F);
  EXPECT_TRUE(isStartShown());
}

struct ChanTaps {
  const char* name;
  std::function<void(TableDriver&)> play;
  std::vector<SentPacket> sent;
};

class ChanOnce : public ChanTable, public ::testing::WithParamInterface<ChanTaps> {};

void tapStart(TableDriver& driver) {
  for (const auto& child : table().getChildren()) {
    if (const auto start = std::dynamic_pointer_cast<StartButton>(child)) {
      driver.tap(start->convertToWorldSpace(start->getTouchRect().center()));
    }
  }
}

// The player deals the first game: the piles are gathered and wait for the player's draw.
void dealFirst(TableDriver& driver) {
  driver.join(seated());
  driver.receive(gameStart(0));
  driver.run(4.5F);
}

// The replay shows the piles gathered again.
void replay(TableDriver& driver) {
  driver.tapPicture("btn_chia_lai.png");
  driver.run(4.5F);
}

constexpr char kFirstDraw[] = "btn_boc_active.png";
const SentPacket kBocCai = sent(ChanCommand::BocCai, Byte(0));
const SentPacket kStart = sent(TableCommand::StartGame);

TEST_P(ChanOnce, SendsWhatTheStateAllows) {
  GetParam().play(*this);
  EXPECT_THAT(takePackets(), ::testing::ElementsAreArray(GetParam().sent));
}

INSTANTIATE_TEST_SUITE_P(
    , ChanOnce,
    ::testing::Values(
        // The server started a game in place of an answer, so the leave asked for during it goes out at its end.
        ChanTaps{"BackArrowBetweenGames",
                 [](TableDriver& driver) {
                   driver.join(seated());
                   driver.tapPictureIfShown("back_icon.png");
                   driver.tapPictureIfShown("back_icon.png");
                   driver.receive(gameStart(1));
                   driver.tapPictureIfShown("back_icon.png");
                   driver.receive(TableCommand::GameEnd);
                 },
                 {sent(TableCommand::UserExitRoom), sent(TableCommand::UserExitRoom)}},
        ChanTaps{"FirstDrawReplayedInTheGame",
                 [](TableDriver& driver) {
                   dealFirst(driver);
                   driver.tapPictureIfShown(kFirstDraw);
                   driver.receive(bocCai(17, 2));
                   driver.run(3);
                   replay(driver);
                   EXPECT_FALSE(driver.findPicture(kFirstDraw)) << "the card is drawn";
                   driver.tapPictureIfShown(kFirstDraw);
                 },
                 {kBocCai}},
        ChanTaps{"FirstDrawReplayedBetweenGames",
                 [](TableDriver& driver) {
                   dealFirst(driver);
                   driver.tapPictureIfShown(kFirstDraw);
                   driver.receive(bocCai(17, 2));
                   driver.receive(TableCommand::GameEnd);
                   replay(driver);
                   EXPECT_FALSE(driver.findPicture(kFirstDraw)) << "no game waits for a draw";
                   driver.tapPictureIfShown(kFirstDraw);
                 },
                 {kBocCai}},
        ChanTaps{"FirstDrawReplayedWhileItIsOut",
                 [](TableDriver& driver) {
                   dealFirst(driver);
                   driver.tapPictureIfShown(kFirstDraw);
                   replay(driver);
                   driver.saveScreen("chan-first-draw-out");
                   driver.tapPictureIfShown(kFirstDraw);
                 },
                 {kBocCai}},
        ChanTaps{"FirstDrawAgainAfterARefusal",
                 [](TableDriver& driver) {
                   dealFirst(driver);
                   driver.tapPictureIfShown(kFirstDraw);
                   driver.receive(serverError(ChanCommand::BocCai, 1));
                   driver.tapPictureIfShown(kFirstDraw);
                 },
                 {kBocCai, kBocCai}},
        // A start that the server did not take is offered again once it has lapsed.
        ChanTaps{"StartAgainWhenNoGameBegins",
                 [](TableDriver& driver) {
                   driver.join(seated({1, 1, 0, 0}, 0, 100));
                   driver.run(0.5F);
                   tapStart(driver);
                   driver.run(0.5F);
                   driver.receive(TableCommand::NewUserJoin, Int(202), String(""), String("Mai"), Long(700), Long(0),
                                  Int(0), Int(0), Byte(2), Int(1), String(""), Byte(0));
                   driver.run(5);
                   tapStart(driver);
                   driver.run(0.5F);
                 },
                 {kStart, kStart}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace cardhall::test::chan
