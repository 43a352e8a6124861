// Whole games of Lieng against the sandbox, played by taps and drags.
#include <gmock/gmock.h>

#include "core/model/UserVO.h"
#include "games/bacay_lieng_maubinh/lieng/SocketListenerLieng.h"
#include "games/bacay_lieng_maubinh/lieng/view/LiengToPopup.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"
#include "tests/games/lieng/LiengScript.h"
#include "tests/players/Ledger.h"

namespace cardhall::test::lieng {
namespace {

constexpr Gold kTableBet = sandbox::Tables::kBets[0];
constexpr char kFold[] = "skipbtn.png";
constexpr char kRaise[] = "tobtn.png";
constexpr char kRaiseTwenty[] = "tox20.png";
constexpr char kCall[] = "followbtn.png";
constexpr char kConfirm[] = "confirmbtn.png";
constexpr char kWin[] = "thang.png";

// Three aces: no hand beats them.
const std::vector<int> kAces{Card::of(0, 2).id(), Card::of(0, 3).id(), Card::of(0, 0).id()};

enum class Move { Fold, Call, Raise, RaiseTwenty };

class LiengGame : public ::testing::Test, public AppDriver {
 protected:
  explicit LiengGame(Size window = kDefaultWindow) : AppDriver({.window = window}) {}

  void sit(sandbox::TablePlan plan = {}) {
    enterLobby(game_id::kLieng);
    sandbox().planNextTable(std::move(plan));
    sitDown();
  }

  sandbox::Room& room() { return *findRoom(*this); }
  static LiengGameView& table() { return *SocketListenerLieng::gameView(); }
  static Ref<LiengDeck> ownSeat() { return table().getPlayerByChair(table().getSeating().getOwnChair()); }

  bool isOwnTurn() const {
    return std::ranges::any_of(std::array{kFold, kRaise, kRaiseTwenty, kCall},
                               [this](const char* button) { return findPicture(button) != nullptr; });
  }
  [[nodiscard]] bool waitForTurn(float limit = 30) {
    return runUntil([this] { return isOwnTurn() || room().gamesFinished() > games_; }, limit) && isOwnTurn();
  }

  // The thumb to a stop, by a drag that ends a little beside it.
  void slideToStop(int stop) {
    const auto popup = find<LiengToPopup>();
    ASSERT_TRUE(popup);
    const SteppedSlider& slider = popup->getSlider();
    const Vec2 from = slider.getThumb()->getWorldBox().center();
    const Vec2 to = slider.convertToWorldSpace(slider.getStepLocation(stop)) + Vec2{40, 10};
    drag(from, to);
    runFrame();
  }

  // Raises by the slider's stop, and answers the amount that the thumb showed.
  Gold raiseBy(int stop) {
    tapPicture(kRaise);
    slideToStop(stop);
    const Gold shown = find<LiengToPopup>()->getSlider().getAmount().value_or(0);
    tapPicture(kConfirm);
    return shown;
  }

  void makeMove(Move move, int stop = 0) {
    if (move == Move::Raise && !findPicture(kRaise)) move = Move::Call;
    if (move == Move::RaiseTwenty && !findPicture(kRaiseTwenty)) move = Move::Call;
    if (move == Move::Fold && !findPicture(kFold)) move = Move::Call;
    const Gold level = highestBet();
    const Gold before = ownSeat()->getBet();
    switch (move) {
      case Move::Fold: return tapPicture(kFold);
      case Move::Call: return tapPicture(kCall);
      case Move::RaiseTwenty: tapPicture(kRaiseTwenty); break;
      case Move::Raise: {
        const Gold shown = raiseBy(stop);
        ASSERT_TRUE(runUntil([&] { return ownSeat()->getBet() != before; }, 5));
        EXPECT_EQ(ownSeat()->getBet(), level + shown) << "the amount shown is the amount raised";
        return;
      }
    }
  }

  Gold highestBet() const {
    Gold highest = 0;
    for (const auto& seat : table().getSeats<LiengDeck>()) highest = std::max(highest, seat->getBet());
    return highest;
  }

  // To the end of the game, making `moves` in turn and calling once they run out.
  [[nodiscard]] bool playGame(std::vector<std::pair<Move, int>> moves = {}) {
    std::size_t next = 0;
    while (waitForTurn(60)) {
      const auto [move, stop] = next < moves.size() ? moves[next++] : std::pair{Move::Call, 0};
      makeMove(move, stop);
      runFrame();
    }
    const bool isOver = room().gamesFinished() > games_;
    games_ = room().gamesFinished();
    return isOver;
  }

  void expectLedger() { EXPECT_EQ(getShownGold(), room().ledger()); }

  void playForPictures(const std::string& suffix) {
    sit({.bots = 2, .deal = kAces});
    ASSERT_TRUE(runUntil([] { return table().getPot() > 0; }, 30));
    run(1.75F);
    saveScreen("lieng-deal" + suffix);
    ASSERT_TRUE(waitForTurn());
    run(0.5F);
    saveScreen("lieng-turn" + suffix);
    tapPicture(kRaise);
    slideToStop(2);
    saveScreen("lieng-raise" + suffix);
    tapPicture(kConfirm);
    EXPECT_EQ(sandbox().payloads(static_cast<int>(LiengCommand::PlayerAction)).back(), group(Int(3), Int(2)).bytes);

    // Calling whatever the bots raise, to the showdown.
    while (!findPicture(kWin) && room().gamesFinished() == 0) {
      ASSERT_TRUE(runUntil([this] { return isOwnTurn() || findPicture(kWin) || room().gamesFinished() > 0; }, 60));
      if (isOwnTurn()) makeMove(Move::Call);
      runFrame();
    }
    run(0.6F);
    saveScreen("lieng-result" + suffix);
    EXPECT_EQ(findPicture("hold_1.png") != nullptr, true) << "the winner's hand, three of a kind";
    ASSERT_TRUE(runUntil([this] { return room().gamesFinished() == 1; }, 20));
    expectLedger();
  }

  int games_ = 0;
};

struct LiengTallGame : LiengGame {
  LiengTallGame() : LiengGame({1280, 960}) {}
};

struct LiengWideGame : LiengGame {
  LiengWideGame() : LiengGame({1920, 1080}) {}
};

TEST_F(LiengGame, ShowsEveryPhase) { playForPictures(""); }

TEST_F(LiengTallGame, ShowsEveryPhase) { playForPictures("-tall"); }

TEST_F(LiengWideGame, ShowsEveryPhase) { playForPictures("-wide"); }

TEST_F(LiengGame, GoldFollowsTheLedgerGameAfterGame) {
  sit({.seat = 2});
  const std::vector<std::vector<std::pair<Move, int>>> games{{{Move::Raise, 0}, {Move::Raise, 1}},
                                                             {{Move::Raise, 3}, {Move::Fold, 0}},
                                                             {{Move::RaiseTwenty, 0}},
                                                             {{Move::Raise, 2}}};
  for (const auto& moves : games) {
    ASSERT_TRUE(playGame(moves));
    expectLedger();
  }
}

TEST_F(LiengGame, AFoldTurnsThePlayersCardsDownAndLosesTheAnte) {
  sit({.bots = 1});
  ASSERT_TRUE(waitForTurn());
  const Gold before = room().gold(room().seatOf(UserVO::userId));
  makeMove(Move::Fold);
  ASSERT_TRUE(runUntil([] { return !ownSeat()->getCards().front()->isFaceUp(); }, 3));
  EXPECT_TRUE(findPicture("text_upbau.png"));
  run(0.5F);
  saveScreen("lieng-fold");
  ASSERT_TRUE(playGame());
  EXPECT_LE(room().gold(room().seatOf(UserVO::userId)), before);
  expectLedger();
}

TEST_F(LiengGame, AReturningPlayerFindsTheGameAndFinishesIt) {
  sit({.bots = 3});
  ASSERT_TRUE(waitForTurn());
  sandbox().cut();
  ASSERT_TRUE(showsDialog("c_m2005", 3));
  tapOk();
  ASSERT_TRUE(waitFor("the table", [this] { return isAtTable(); }));
  ASSERT_TRUE(ownSeat());
  EXPECT_EQ(ownSeat()->getCards().size(), 3U);
  EXPECT_TRUE(ownSeat()->getCards().front()->isFaceUp());
  EXPECT_GE(table().getPot(), 4 * kTableBet);
  EXPECT_TRUE(runUntil([this] { return isOwnTurn(); }, 1)) << "the turn that was waiting";
  // Once the bets have counted up.
  run(1.3F);
  EXPECT_GE(ownSeat()->getBet(), kTableBet);
  saveScreen("lieng-returned");
  ASSERT_TRUE(playGame());
  expectLedger();
}

TEST_F(LiengGame, AskingToLeaveDuringAGameLeavesOnceItIsOver) {
  sit({.bots = 2});
  ASSERT_TRUE(waitForTurn());
  pressBack();
  EXPECT_TRUE(showsText("Bạn sẽ rời bàn khi ván này kết thúc."));
  ASSERT_TRUE(playGame());
  ASSERT_TRUE(waitFor("the lobby", [this] { return isInLobby(); }));
  EXPECT_EQ(findRoom(*this), nullptr);
}

TEST_F(LiengGame, AWatcherSeesTheGameAndPlaysTheNext) {
  sit({.runningFor = 4});
  ASSERT_TRUE(runUntil([] { return table().getPot() > 0; }, 5));
  EXPECT_TRUE(findPicture("mb_dangxem.png"));
  EXPECT_FALSE(isOwnTurn());
  run(1.3F);
  saveScreen("lieng-watching");
  ASSERT_TRUE(runUntil([this] { return room().gamesFinished() > 0; }, 90));
  games_ = room().gamesFinished();
  ASSERT_TRUE(waitForTurn(60));
  EXPECT_FALSE(findPicture("mb_dangxem.png"));
  ASSERT_TRUE(playGame());
  expectLedger();
}

}  // namespace
}  // namespace cardhall::test::lieng
