// Whole games of Lieng against the sandbox, played by taps and drags.
#include <gmock/gmock.h>

#include "core/model/UserVO.h"
#include "games/bacay_lieng_maubinh/lieng/SocketListenerLieng.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"
#include "tests/games/lieng/LiengScript.h"
#include "tests/players/Ledger.h"
#include "tests/players/LiengPlayer.h"
#include "tests/players/SandboxGame.h"

namespace cardhall::test::lieng {
namespace {

constexpr Gold kTableBet = sandbox::Tables::kBets[0];
constexpr char kWin[] = "thang.png";

// Three aces: no hand beats them.
const std::vector<int> kAces{Card::of(0, 2).id(), Card::of(0, 3).id(), Card::of(0, 0).id()};

using Move = LiengPlayer::Move;

// Opens the sandbox on Lieng and plays through what the screen shows. The window size is a
// constructor argument so that derived fixtures can repeat a test in another shape.
class LiengGame : public SandboxGame {
 protected:
  explicit LiengGame(Size window = kDefaultWindow) : SandboxGame(game_id::kLieng, window) {}

  // Static, so that waits on the table alone can use lambdas that capture nothing.
  static LiengGameView& table() { return LiengPlayer::table(); }
  static Ref<LiengDeck> ownSeat() { return LiengPlayer::ownSeat(); }

  // The suffix keeps the pictures of the three windows apart. The return type has to be void,
  // because a failed ASSERT leaves by a plain return; that ends this function only, not the test
  // that called it.
  void playForPictures(const std::string& suffix) {
    sit({.bots = 2, .deal = kAces});
    ASSERT_TRUE(runUntil([] { return table().getPot() > 0; }, 30));
    run(1.75F);
    saveScreen("lieng-deal" + suffix);
    ASSERT_TRUE(player.waitForTurn());
    run(0.5F);
    saveScreen("lieng-turn" + suffix);
    tapPicture(LiengPlayer::kRaiseButton);
    player.slideToStop(2);
    saveScreen("lieng-raise" + suffix);
    tapPicture(LiengPlayer::kConfirmButton);
    // The packet holds the move, 3 for a raise, and then the stop that the thumb was slid to, not
    // a sum of gold.
    EXPECT_EQ(sandbox().payloads(static_cast<int>(LiengCommand::PlayerAction)).back(), group(Int(3), Int(2)).bytes);

    // Calling whatever the bots raise, to the showdown.
    while (!findPicture(kWin) && room().gamesFinished() == 0) {
      // A game can end while the bots move, so the wait also stops for the win picture or a
      // finished game; with the turn alone it would run out its 60 seconds and fail.
      ASSERT_TRUE(
          runUntil([this] { return player.isOwnTurn() || findPicture(kWin) || room().gamesFinished() > 0; }, 60));
      if (player.isOwnTurn()) player.makeMove(Move::Call);
      runFrame();
    }
    run(0.6F);
    saveScreen("lieng-result" + suffix);
    EXPECT_EQ(findPicture("hold_1.png") != nullptr, true) << "the winner's hand, three of a kind";
    // The loop can stop at the win picture, before the room counts the game as finished, and the
    // ledger is compared only after that count.
    ASSERT_TRUE(runUntil([this] { return room().gamesFinished() == 1; }, 20));
    expectLedger();
  }

  LiengPlayer player{*this};
};

// TEST_F builds its fixture without arguments, so each window shape needs a type of its own; this
// one is 4:3.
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
  // Each inner list is one game. Between them the raises use 0, 1, 2 and 3, the whole range of the
  // raise slider.
  const std::vector<std::vector<std::pair<Move, int>>> games{{{Move::Raise, 0}, {Move::Raise, 1}},
                                                             {{Move::Raise, 3}, {Move::Fold, 0}},
                                                             {{Move::RaiseTwenty, 0}},
                                                             {{Move::Raise, 2}}};
  for (const auto& moves : games) {
    ASSERT_TRUE(player.playGame(moves));
    expectLedger();
  }
}

TEST_F(LiengGame, AFoldTurnsThePlayersCardsDownAndLosesTheAnte) {
  sit({.bots = 1});
  ASSERT_TRUE(player.waitForTurn());
  const Gold before = room().gold(room().seatOf(UserVO::userId));
  player.makeMove(Move::Fold);
  ASSERT_TRUE(runUntil([] { return !ownSeat()->getCards().front()->isFaceUp(); }, 3));
  EXPECT_TRUE(findPicture("text_upbau.png"));
  run(0.5F);
  saveScreen("lieng-fold");
  ASSERT_TRUE(player.playGame());
  // A folded hand wins nothing, so the gold may stay or fall but not pass what it was at the turn.
  EXPECT_LE(room().gold(room().seatOf(UserVO::userId)), before);
  expectLedger();
}

TEST_F(LiengGame, AReturningPlayerFindsTheGameAndFinishesIt) {
  sit({.bots = 3});
  ASSERT_TRUE(player.waitForTurn());
  sandbox().cut();
  ASSERT_TRUE(showsDialog("c_m2005", 3));
  tapOk();
  ASSERT_TRUE(waitFor("the table", [this] { return isAtTable(); }));
  ASSERT_TRUE(ownSeat());
  EXPECT_EQ(ownSeat()->getCards().size(), 3U);
  EXPECT_TRUE(ownSeat()->getCards().front()->isFaceUp());
  // Three bots and the player have each put in at least the ante, which makes four bets.
  EXPECT_GE(table().getPot(), 4 * kTableBet);
  EXPECT_TRUE(runUntil([this] { return player.isOwnTurn(); }, 1)) << "the turn that was waiting";
  // Once the bets have counted up.
  run(1.3F);
  EXPECT_GE(ownSeat()->getBet(), kTableBet);
  saveScreen("lieng-returned");
  ASSERT_TRUE(player.playGame());
  expectLedger();
}

TEST_F(LiengGame, AskingToLeaveDuringAGameLeavesOnceItIsOver) {
  sit({.bots = 2});
  ASSERT_TRUE(player.waitForTurn());
  pressBack();
  EXPECT_TRUE(showsText("Bạn sẽ rời bàn khi ván này kết thúc."));
  // The wish to leave is kept while the game runs, so the player still has to finish the hand
  // before the lobby appears.
  ASSERT_TRUE(player.playGame());
  ASSERT_TRUE(waitFor("the lobby", [this] { return isInLobby(); }));
  EXPECT_EQ(findRoom(*this), nullptr);
}

TEST_F(LiengGame, AWatcherSeesTheGameAndPlaysTheNext) {
  sit({.runningFor = 4});
  ASSERT_TRUE(runUntil([] { return table().getPot() > 0; }, 5));
  EXPECT_TRUE(findPicture("mb_dangxem.png"));
  EXPECT_FALSE(player.isOwnTurn());
  run(1.3F);
  saveScreen("lieng-watching");
  // The watched game has to finish first; the player gets a turn only in a later one, where the
  // watching mark is gone.
  ASSERT_TRUE(runUntil([this] { return room().gamesFinished() > 0; }, 90));
  LiengPlayer nextGame(*this);
  ASSERT_TRUE(nextGame.waitForTurn(60));
  EXPECT_FALSE(findPicture("mb_dangxem.png"));
  ASSERT_TRUE(nextGame.playGame());
  expectLedger();
}

}  // namespace
}  // namespace cardhall::test::lieng
