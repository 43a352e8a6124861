// The Lieng table against hand-written packets.
#include <gmock/gmock.h>

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "games/bacay_lieng_maubinh/lieng/SocketListenerLieng.h"
#include "games/bacay_lieng_maubinh/lieng/view/LiengBetRuler.h"
#include "games/bacay_lieng_maubinh/lieng/view/LiengToPopup.h"
#include "tests/games/lieng/LiengScript.h"
#include "tests/support/TableDriver.h"
#include "ui/table/BonusNum.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall::test::lieng {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr char kFold[] = "skipbtn.png";
constexpr char kRaise[] = "tobtn.png";
constexpr char kRaiseTwenty[] = "tox20.png";
constexpr char kCall[] = "followbtn.png";
constexpr char kConfirm[] = "confirmbtn.png";
constexpr char kStartButton[] = "contentLIENG/liengstartbtn.png";
constexpr char kBackButton[] = "back_icon.png";

class LiengTable : public ::testing::Test, public TableDriver {
 protected:
  LiengTable() : TableDriver(game_id::kLieng, makeListener<SocketListenerLieng>) {}

  static LiengGameView& table() { return *SocketListenerLieng::gameView(); }
  static LiengDeck* seat(int chair) { return table().getPlayerByChair(chair).get(); }
  static Gold chips(int chair) { return seat(chair)->getProfile().getChip(); }

  // Three players, of whom the first two play.
  void startGame() {
    join(seated());
    receive(dealt(strongHand(), {true, true, false, false, false, false}));
    run(3);
    takePackets();
  }

  std::vector<std::string> buttonsShown() const {
    std::vector<std::string> shown;
    for (const char* button : {kFold, kRaise, kRaiseTwenty, kCall}) {
      if (findPicture(button)) shown.emplace_back(button);
    }
    return shown;
  }

  // Moves the thumb to `value` of the slider's 0..3 and lets go `aside` from the track.
  void slideTo(float value, float aside) {
    const auto popup = find<LiengToPopup>();
    ASSERT_TRUE(popup);
    const SteppedSlider& slider = popup->getSlider();
    const Vec2 from = slider.getThumb()->getWorldBox().center();
    const float height = slider.getWorldBox().size.height;
    const Vec2 to{from.x, slider.getWorldBox().origin.y + height * value / 3};
    press(from);
    moveTo(to);
    moveTo(to + Vec2{aside, 0});
    release(to + Vec2{aside, 0});
    runFrame();
  }

  // The back in the middle of the table that the cards are dealt from.
  static bool showsDeck() {
    for (const auto& child : table().getChildren()) {
      const auto sprite = std::dynamic_pointer_cast<Sprite>(child);
      if (sprite && sprite->getPictureName() == deck::kSmallBack && sprite->isVisible()) return true;
    }
    return false;
  }

  // The tag on the thumb holds the amount.
  std::string amountOnThumb() const {
    const auto popup = find<LiengToPopup>();
    for (const auto& tag : popup->getSlider().getThumb()->getChildren()) {
      for (const auto& child : tag->getChildren()) {
        if (const auto label = std::dynamic_pointer_cast<Label>(child)) return label->getString();
      }
    }
    return "";
  }
};

TEST_F(LiengTable, SpeaksTheServersBytes) {
  startGame();
  // Chair 0's turn, with fold and call, then the x20 raise and an extra flag that counts for nothing.
  receiveFrame(
      hex("80 00 22 01 0B D0 00  00 00 00 00  00 00 00 0A  00 05 00 00 00 01 00 00 00 00 00 00 00 00 "
          "00 00 00 01 00 00 00 01"));
  EXPECT_THAT(buttonsShown(), ElementsAre(kFold, kCall));
  tapPicture(kCall);
  EXPECT_THAT(toHex(takeBytes()), ::testing::EndsWith("00 0B 01 0B CB 00 00 00 02 00 00 00 00"));

  // Chair 1 raises by 500.
  receiveFrame(hex("80 00 14 01 0B CB 00  00 00 00 01  00 00 00 03  00 00 00 00 00 00 01 F4"));
  EXPECT_EQ(chips(1), 10'000 - kBet - 500);
  EXPECT_EQ(table().getPot(), 2 * kBet + 500);
}

TEST_F(LiengTable, ShowsExactlyTheButtonsThatTheServerAllows) {
  startGame();
  const std::vector<std::pair<std::vector<int>, std::vector<std::string>>> cases{
      {{1, 1, 1, 1}, {kFold, kRaise, kRaiseTwenty, kCall}},
      {{1, 0, 0, 1, 1, 1}, {kFold, kCall}},
      {{0, 2, 1}, {kRaiseTwenty}},
      {{}, {}},
  };
  for (const auto& [flags, shown] : cases) {
    receive(serverPacket(LiengCommand::ChangeTurn, Int(0), Int(10), list<Int>(flags)));
    EXPECT_EQ(buttonsShown(), shown) << ::testing::PrintToString(flags);
  }

  // Another chair's turn takes them away, which the server would refuse now; so does the echo of the player's own move.
  receive(turn(0, {1, 1, 1, 1}));
  receive(turn(1, {1, 1, 1, 1}));
  EXPECT_THAT(buttonsShown(), IsEmpty());
  receive(turn(0, {1, 1, 1, 1}));
  tapPicture(kFold);
  EXPECT_THAT(takePackets(), ElementsAre(sentAction(LiengAction::Fold)));
  receive(action(0, LiengAction::Fold, 0));
  EXPECT_THAT(buttonsShown(), IsEmpty());
}

// Until the turn moves on, one move goes out, by whichever button; another chair's move is no answer to it.
TEST_F(LiengTable, EachMoveGoesOnceUntilTheNextTurn) {
  startGame();
  const std::vector<std::pair<const char*, SentPacket>> moves{{kFold, sentAction(LiengAction::Fold)},
                                                              {kCall, sentAction(LiengAction::Call)},
                                                              {kRaiseTwenty, sentAction(LiengAction::Raise, 4)}};
  for (const auto& [button, move] : moves) {
    SCOPED_TRACE(button);
    receive(turn(0, {1, 1, 1, 1}));
    tapPicture(button);
    tapPicture(button);
    receive(action(1, LiengAction::Call, kBet));
    for (const char* other : {kFold, kCall, kRaiseTwenty}) tapPicture(other);
    EXPECT_THAT(takePackets(), ElementsAre(move));
    EXPECT_EQ(buttonsShown().size(), 4U) << "until the echo";
  }
  run(1.5F);
  saveScreen("lieng-move-sent");
}

TEST_F(LiengTable, TwoQuickTapsOnTheBackArrowAskToLeaveOnce) {
  join(seated());
  tapPicture(kBackButton);
  tapPicture(kBackButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));

  // The server started a game in place of an answer, so the leave asked for during it goes out at its end.
  receive(dealt(strongHand(), {true, true, false, false, false, false}));
  tapPicture(kBackButton);
  receive(TableCommand::GameEnd);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

TEST_F(LiengTable, TheRaiseSentIsTheStopThatTheThumbShows) {
  startGame();
  // Where the thumb is let go, beside the track or on it, and the stop that counts; halves go down.
  const std::vector<std::tuple<float, float, int, std::string>> cases{
      {1.8F, 200, 2, "500"}, {1.8F, 0, 2, "500"}, {1.5F, 0, 1, "200"}, {2.7F, -300, 3, "1K"}, {0.2F, 0, 0, "100"}};
  for (const auto& [value, aside, stop, amount] : cases) {
    receive(turn(0, {1, 1, 1, 1}));
    tapPicture(kRaise);
    ASSERT_TRUE(find<LiengToPopup>());
    slideTo(value, aside);
    ASSERT_TRUE(find<LiengToPopup>()) << "a drag does not close it";
    EXPECT_EQ(amountOnThumb(), amount) << value;
    tapPicture(kConfirm);
    EXPECT_THAT(takePackets(), ElementsAre(sentAction(LiengAction::Raise, stop))) << value;
    EXPECT_FALSE(find<LiengToPopup>());
    EXPECT_THAT(buttonsShown(), IsEmpty());
  }
}

TEST_F(LiengTable, TheRaisePanelClosesOnATapOutsideItWithoutARaise) {
  startGame();
  receive(turn(0, {1, 1, 1, 1}));
  tapPicture(kRaise);
  // A scene that covers the table for a while leaves the panel as it was.
  Director::getInstance().pushScene(Scene::create());
  run(0.5F);
  Director::getInstance().popScene();
  run(0.5F);
  tap(Vec2{1100, 500});
  EXPECT_TRUE(find<LiengToPopup>()) << "inside the panel";
  tap(Vec2{300, 400});
  EXPECT_FALSE(find<LiengToPopup>());
  EXPECT_THAT(takePackets(), IsEmpty());
  EXPECT_EQ(buttonsShown().size(), 4U);
}

// Nothing opens the older ruler, but it raises by the step that it shows.
TEST_F(LiengTable, TheAllInRulerRaisesByTheStepShown) {
  startGame();
  int confirmed = 0;
  const auto ruler = table().addChild(make<LiengBetRuler>(table().getController(), [&] { ++confirmed; }), 2000);
  ruler->gotoIdx(3);
  EXPECT_TRUE(showsText("Tất tay"));
  EXPECT_TRUE(showsText("1K"));
  runFrame();
  saveScreen("lieng-all-in-ruler");
  tapPicture("button_xacnhan.png");
  EXPECT_THAT(takePackets(), ElementsAre(sentAction(LiengAction::Raise, 3)));
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(ruler->getParent());
}

TEST_F(LiengTable, OnlyTheFlaggedChairsAreDealtAndCharged) {
  join(seated({1, 1, 1, 0, 0, 0}));
  receive(dealt(strongHand(), {true, true, true, false, false, false}));
  run(3);
  receive(LiengCommand::Summary, list<Long>({10'200, 9'900, 9'900}));
  // Chair 2 sits the next one out, which the server says without ending the last.
  receive(dealt(strongHand(), {true, true, false, false, false, false}));
  run(3);
  EXPECT_EQ(seat(0)->getCards().size(), 3U);
  EXPECT_EQ(seat(1)->getCards().size(), 3U);
  EXPECT_THAT(seat(2)->getCards(), IsEmpty());
  EXPECT_EQ(chips(2), 9'900);
  EXPECT_EQ(chips(0), 10'200 - kBet);
  EXPECT_EQ(table().getPot(), 2 * kBet);
  EXPECT_TRUE(seat(0)->getCards().front()->isFaceUp());
  EXPECT_FALSE(seat(1)->getCards().front()->isFaceUp());
  saveScreen("lieng-dealt");

  // Seated afresh, nobody keeps cards from before.
  join(seated({1, 0, 0, 1, 0, 0}));
  EXPECT_THAT(seat(0)->getCards(), IsEmpty());
  EXPECT_EQ(seat(1), nullptr);
  EXPECT_EQ(table().getPot(), 0);
}

// The dealt cards wait where the deck lay, face down, and stand for it; whoever goes during the deal, nothing of it
// stays.
TEST_F(LiengTable, TheDeckGivesWayToItsCardsWhoeverLeavesDuringTheDeal) {
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"nobody", [] {}},
      {"the last chair", [this] { receive(TableCommand::UserExitRoom, Byte(1)); }},
      {"everyone, at the game's end", [this] { receive(TableCommand::GameEnd); }},
  };
  for (const auto& [who, leave] : cases) {
    SCOPED_TRACE(who);
    join(seated());
    receive(dealt(strongHand(), {true, true, false, false, false, false}));
    EXPECT_FALSE(showsDeck());
    run(0.5F);
    leave();
    run(3);
    EXPECT_FALSE(showsDeck());
    receive(TableCommand::GameEnd);
    EXPECT_FALSE(showsDeck());
  }
}

TEST_F(LiengTable, TheOwnersMarkMovesAndANewOccupantInheritsNothing) {
  startGame();
  constexpr char kOwnerMark[] = "play_icon_home.png";
  EXPECT_THAT(chairsShowing(kOwnerMark), ElementsAre(1));
  receive(TableCommand::UpdateOwnerRoom, Byte(2));
  EXPECT_THAT(chairsShowing(kOwnerMark), ElementsAre(2));

  receive(TableCommand::UserExitRoom, Byte(2));
  receive(TableCommand::NewUserJoin, Int(77), String(""), String("Mới"), Long(500), Long(0), Int(0), Int(0), Byte(2),
          Int(1), String(""), Byte(0));
  EXPECT_THAT(chairsShowing(kOwnerMark), IsEmpty());
  EXPECT_THAT(seat(2)->getCards(), IsEmpty());
  EXPECT_EQ(seat(2)->getBet(), 0);
  // Sitting down during a game is watching it.
  EXPECT_EQ(table().getSeating().getStatus(2), SeatStatus::Watching);
  receive(TableCommand::UserExitRoom, Byte(6));
  EXPECT_TRUE(seat(2));
}

TEST_F(LiengTable, CardsOutOfRangeLieFaceDownAndAShowdownReplacesOnlyHeldCards) {
  join(seated());
  receive(dealt(cards({card(0, 1), card(14, 2), card(13, 5)}), {true, true, true, false, false, false}));
  run(3);
  for (const auto& dealt : seat(0)->getCards()) EXPECT_FALSE(dealt->getCard().has_value());

  receive(LiengCommand::EndCards,
          list<Raw>({group(Int(1), cards({card(13, 4), card(12, 4), card(11, 4), card(10, 4), card(9, 4)})),
                     group(Int(2), cards({card(2, 3), card(3, 0)})), group(Int(1), cards({card(2, 2)})),
                     group(Int(9), cards({card(2, 2)})), group(Int(0), cards({card(2, 2)}))}));
  run(1);
  ASSERT_EQ(seat(1)->getCards().size(), 3U);
  EXPECT_EQ(seat(1)->getCards()[0]->getCard(), Card::of(12, 3));
  EXPECT_EQ(seat(1)->getCards()[2]->getCard(), Card::of(10, 3));
  EXPECT_TRUE(seat(1)->getCards()[2]->isFaceUp());
  EXPECT_EQ(seat(2)->getCards()[0]->getCard(), Card::of(1, 2));
  EXPECT_FALSE(seat(2)->getCards()[1]->getCard().has_value());
  EXPECT_FALSE(seat(0)->getCards()[0]->getCard().has_value()) << "the player's own cards are not turned";
}

TEST_F(LiengTable, TheResultShowsTheWinnersHandAndTheMoneyFollows) {
  startGame();
  receive(action(0, LiengAction::Call, 0));
  receive(action(1, LiengAction::Raise, 200));
  receive(action(0, LiengAction::Call, 200));
  EXPECT_EQ(table().getPot(), 600);
  receive(LiengCommand::EndCards, list<Raw>({group(Int(1), cards({card(5, 1), card(6, 2), card(9, 3)}))}));
  takeSounds();
  receive(LiengCommand::ResultPoint, Int(0),
          list<Raw>({group(Int(0), Int(1)), group(Int(1), Int(4)), group(Int(5), Int(2))}));
  EXPECT_THAT(takeSounds(), ::testing::Contains("d17.mp3"));
  run(0.6F);
  EXPECT_TRUE(findPicture("hold_1.png"));
  EXPECT_TRUE(findPicture("thang.png"));
  EXPECT_TRUE(findPicture("thua.png"));
  receive(LiengCommand::Summary, list<Long>({10'300, 9'700, 10'000}));
  // The gain in digits that overlap as on the other tables.
  const auto gain = find<BonusNum>();
  ASSERT_TRUE(gain);
  EXPECT_EQ(gain->getString(), "+600");
  EXPECT_EQ(gain->getContentSize(), BonusNum::createBonusNum(600, kTightMoneyDigits)->getContentSize());
  run(1.3F);
  EXPECT_EQ(chips(0), 10'300);
  EXPECT_EQ(chips(1), 9'700);
  EXPECT_EQ(table().getPot(), 0);
  saveScreen("lieng-result-script");
}

// A loss sounds only after a call: who folds or raises last hears nothing.
TEST_F(LiengTable, TheResultSoundsFollowThePlayersLastMove) {
  const std::vector<std::tuple<LiengAction, int, std::vector<std::string>>> cases{{LiengAction::Call, 0, {"d17.mp3"}},
                                                                                  {LiengAction::Call, 1, {"d23.mp3"}},
                                                                                  {LiengAction::Raise, 1, {}},
                                                                                  {LiengAction::Fold, 1, {}}};
  startGame();
  for (const auto& [move, winner, sounds] : cases) {
    receive(action(0, move, 0));
    takeSounds();
    receive(LiengCommand::ResultPoint, Int(winner), list<Raw>({group(Int(0), Int(4)), group(Int(1), Int(4))}));
    std::vector<std::string> heard = takeSounds();
    std::erase_if(heard, [](const std::string& sound) { return sound != "d17.mp3" && sound != "d23.mp3"; });
    EXPECT_EQ(heard, sounds) << static_cast<int>(move) << " " << winner;
  }
}

TEST_F(LiengTable, ASnapshotRebuildsTheGameAndARefusalLeaves) {
  join(snapshot(0));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::TableRebuilt)));
  EXPECT_EQ(table().getPot(), 400);
  EXPECT_EQ(seat(0)->getCards()[1]->getCard(), Card::of(0, 3));
  EXPECT_TRUE(seat(0)->getCards()[1]->isFaceUp());
  EXPECT_EQ(seat(1)->getCards().size(), 3U);
  EXPECT_EQ(seat(0)->getBet(), 300);
  EXPECT_THAT(seat(2)->getCards(), IsEmpty());
  EXPECT_TRUE(table().getController().isPlaying());

  receive(snapshot(3));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));

  // Those who have not moved yet show no move, and make no sound.
  takeSounds();
  receive(snapshot(0, {-1, -1, -1, -1, -1, -1}));
  EXPECT_THAT(takeSounds(), IsEmpty());
  EXPECT_FALSE(findPicture("text_upbau.png"));
}

// A refusal that comes first still opens the table, which is left at once and shows no game.
TEST_F(LiengTable, ARefusedSnapshotOpensTheTableOnlyToLeaveIt) {
  join(snapshot(1));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
  EXPECT_THAT(table().getSeats(), IsEmpty());
  EXPECT_EQ(table().getPot(), 0);
}

TEST_F(LiengTable, AWatcherAsksForTheGameAndSeesIt) {
  join(seated({3, 3, 5, 0, 0, 0}, 2));
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::RequestViewInfo)));
  receive(viewInfo());
  run(1);
  EXPECT_EQ(table().getPot(), 400);
  EXPECT_EQ(seat(1)->getCards().size(), 3U);
  EXPECT_TRUE(seat(1)->getCards()[0]->isFaceUp());
  EXPECT_FALSE(seat(0)->getCards()[0]->isFaceUp());
  EXPECT_TRUE(findPicture("thang.png"));
  EXPECT_TRUE(findPicture("text_upbau.png"));
  EXPECT_TRUE(findPicture("mb_dangxem.png"));
}

TEST_F(LiengTable, LeavingDuringAGameWaitsForItsEnd) {
  startGame();
  pressBack();
  EXPECT_TRUE(showsText("Bạn sẽ rời bàn khi ván này kết thúc."));
  EXPECT_THAT(takePackets(), IsEmpty());
  receive(TableCommand::GameEnd);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::UserExitRoom)));
}

// Named by the countdown, the player is offered the start only from a chair of their own while no game is on.
TEST_F(LiengTable, TheStartIsOfferedOnlyToASeatedPlayerBetweenGames) {
  const auto comeBack = [](const std::vector<int>& statuses, int ownChair, int tableState) {
    return serverPacket(TableCommand::TableInfoReconnect, list<Byte>(statuses), list<Int>({2, 2, -1, -1, -1, -1}),
                        playersFor(statuses), Byte(0), Long(kBet), Int(6), Byte(tableState), Byte(0), Byte(1), Byte(0),
                        Byte(ownChair), list<Bool>({}), list<Raw>({}), list<Long>({}), Long(200));
  };
  const struct {
    const char* state;
    std::function<void()> reach;
    int ownChair;
    bool isOfferedAfterTheGame;
  } rows[] = {
      {"gone from the chair",
       [&] {
         join(seated());
         receive(TableCommand::UserExitRoom, Byte(0));
       },
       0, false},
      {"watching a game that a snapshot shows",
       [&] {
         join(comeBack({3, 3, 5, 0, 0, 0}, 2, 2));
       },
       2, true},
      {"back at the end of a game, its hands shown",
       [&] {
         join(comeBack({3, 3, 1, 0, 0, 0}, 0, 3));
       },
       0, true},
  };
  for (const auto& row : rows) {
    row.reach();
    receive(countdown(5, row.ownChair));
    run(0.5F);
    EXPECT_FALSE(findPicture(kStartButton)) << row.state;
    receive(TableCommand::GameEnd);
    receive(countdown(5, row.ownChair));
    run(0.5F);
    EXPECT_EQ(findPicture(kStartButton) != nullptr, row.isOfferedAfterTheGame) << row.state;
  }
}

TEST_F(LiengTable, OnlyTheNamedPlayerMayStartAtOnce) {
  // A full table, whose top seat is nearest to the words.
  join(seated({1, 1, 1, 1, 1, 1}));
  receive(countdown(5, 1));
  EXPECT_FALSE(table().getController().canStart());
  receive(countdown(5, 0));
  EXPECT_TRUE(table().getController().canStart());
  run(1);
  EXPECT_TRUE(findPicture(kStartButton));
  EXPECT_TRUE(find<BonusNum>());
  // The words stand above the button, and the seconds after them, level with them.
  const Rect words = findPicture("game_stt_01.png")->getWorldBox();
  EXPECT_GT(words.bottom(), findPicture(kStartButton)->getWorldBox().top());
  EXPECT_NEAR(find<BonusNum>()->getWorldBox().center().y, words.center().y, 1);
  saveScreen("lieng-waiting");
  (void)takePackets();
  tapPicture(kStartButton);
  EXPECT_THAT(takePackets(), ElementsAre(sent(TableCommand::StartGame)));
  EXPECT_FALSE(findPicture(kStartButton));

  receive(countdown(5, 0));
  // Seated afresh, the player has no leave to start and no countdown.
  join(seated());
  run(0.5F);
  EXPECT_FALSE(findPicture(kStartButton));
  EXPECT_FALSE(find<BonusNum>());
}

}  // namespace
}  // namespace cardhall::test::lieng
