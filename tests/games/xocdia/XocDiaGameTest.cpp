// Whole games of Xoc Dia against the sandbox, played by taps.
#include <gmock/gmock.h>

#include "core/model/UserVO.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaBetView.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaSlotItem.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/XocDiaReferee.h"
#include "tests/players/Ledger.h"
#include "tests/players/SandboxGame.h"
#include "tests/players/XocDiaPlayer.h"

namespace cardhall::test {
namespace {

using Door = XocDiaDoor;

// Every stake below is a multiple of this smallest bet. The chips picked by index are worth 1, 2,
// 5 and 50 of it for 0, 1, 2 and 4, which is where the factors in the expected bets come from.
constexpr Gold kBet = sandbox::Tables::kBets[0];
constexpr int kNoDealer = sandbox::Room::kNoSeat;

int id(Door door) { return static_cast<int>(door); }

// Seats the player at a sandbox table and compares two sides: what the client draws, read through
// the player, and what the sandbox's referee and ledger hold. The sandbox side is the truth, so a
// test states a bet once, by tapping, and checks the drawing against the books.
class XocDiaGame : public SandboxGame {
 protected:
  explicit XocDiaGame(Size window = kDefaultWindow) : SandboxGame(game_id::kXocDia, window) {}

  // The cast to a reference throws std::bad_cast when the room's referee is of another game, so a
  // wrong table fails loudly instead of being read as this one.
  sandbox::XocDiaReferee& referee() { return dynamic_cast<sandbox::XocDiaReferee&>(room().referee()); }
  int ownSeat() { return room().seatOf(UserVO::userId); }

  // Every door's total, and the player's own bet on it, as the sandbox has them.
  void expectDoorsAsInLedger() {
    // The door's number goes into the message because one pass checks all the doors, and EXPECT
    // goes on to the next door after a mismatch.
    for (const Door door : st_XocDiaSlotInfo::kBettingDoors) {
      EXPECT_EQ(player.door(door).getTotal(), referee().bets().total(door)) << id(door);
      EXPECT_EQ(player.door(door).getBet(), referee().bets().stake(ownSeat(), door)) << id(door);
    }
  }
  // Losers who won on some door are told their gold a little after the pay-out.
  void expectGoldAsInLedger() {
    (void)runUntil([this] { return isGoldAsInLedger(*this); }, 3);
    // The outcome of the wait is dropped on purpose: after a timeout this comparison fails, and it
    // prints both sides where a bare false would not.
    EXPECT_EQ(getShownGold(), room().ledger());
  }
  // Until the bowl has opened and the winning doors are lit.
  bool waitForResult(float limit = 40) {
    // Gives false when the limit runs out, so callers assert it. A door still lit from an earlier
    // game would end the wait at once, which is why the tests call it after betting or selling has
    // opened.
    return runUntil(
        [this] {
          return std::ranges::any_of(st_XocDiaSlotInfo::kBettingDoors,
                                     [this](Door door) { return player.door(door).isLit(); });
        },
        limit);
  }

  // A failed ASSERT leaves this helper and not the test that called it. Callers therefore wrap it
  // in ASSERT_NO_FATAL_FAILURE, or they would go on at a table that is not there.
  void cutAndComeBack() {
    sandbox().cut();
    ASSERT_TRUE(showsDialog("c_m2005", 3));
    tapOk();
    ASSERT_TRUE(waitFor("the table", [this] { return isAtTable(); }));
  }

  XocDiaPlayer player{*this};
};

// TEST_F constructs its fixture without arguments, so each window size needs a type of its own.
// This one is 4:3, narrower than 16:9.
struct XocDiaTallGame : XocDiaGame {
  XocDiaTallGame() : XocDiaGame({1280, 960}) {}
};

struct XocDiaWideGame : XocDiaGame {
  XocDiaWideGame() : XocDiaGame({1920, 1080}) {}
};

// One red face makes the result odd, so both bets win, and the screenshot shows a small and a big
// door lit together.
TEST_F(XocDiaWideGame, ShowsBettingAndTheResult) {
  // The deal presets the result first and the dealer's seat second. Without it the faces in the
  // bowl could not be foretold.
  sit({.deal = {id(Door::ThreeBlack), 1}});
  ASSERT_TRUE(player.waitToBet());
  player.pickChip(2);
  player.bet(Door::ThreeBlack);
  player.bet(Door::Odd);
  run(0.3F);
  saveScreen("xocdia-bet-wide");
  ASSERT_TRUE(waitForResult());
  // The wait above ends as soon as a door is lit. This lets the rest of the result come into view
  // before the picture is taken.
  run(0.8F);
  saveScreen("xocdia-result-wide");
  // The pair is reds first, then blacks, and the two add up to four coins.
  EXPECT_EQ(player.facesInBowl(), std::pair(1, 3));
  expectGoldAsInLedger();
}

// The same course as in the wide window, with four reds. Zero, two or four reds are even, so here
// too both the small and the big door win.
TEST_F(XocDiaTallGame, ShowsBettingAndTheResult) {
  sit({.deal = {id(Door::FourRed), 1}});
  ASSERT_TRUE(player.waitToBet());
  player.pickChip(2);
  player.bet(Door::FourRed);
  player.bet(Door::Even);
  run(0.3F);
  saveScreen("xocdia-bet-tall");
  ASSERT_TRUE(waitForResult());
  run(0.8F);
  saveScreen("xocdia-result-tall");
  EXPECT_EQ(player.facesInBowl(), std::pair(4, 0));
  expectGoldAsInLedger();
}

// The player bets on a winner and a loser in one game, so the gain has to join both: three bets at
// 2.5 to one bring 7.5, two are lost on even, and 5.5 bets remain. The expected value multiplies
// by 5 before it halves, because 5 / 2 alone would be cut to 2 in whole numbers.
TEST_F(XocDiaGame, AWholeRoundWithABotDealerPaysAsTheLedgerSays) {
  sit({.deal = {id(Door::ThreeRed), 1}});
  ASSERT_TRUE(player.waitToBet());
  // A table with a dealer offers four chips. Without a dealer there are five.
  EXPECT_EQ(findAll<XocDiaChipBtn>().size(), 4U);
  player.pickChip(1);
  player.bet(Door::Even);
  player.bet(Door::ThreeRed);
  player.pickChip(0);
  player.bet(Door::ThreeRed);
  // Chip 1 put two bets here and chip 0 one more, so the door adds up stakes of different chips.
  EXPECT_EQ(player.door(Door::ThreeRed).getBet(), 3 * kBet);
  EXPECT_EQ(player.door(Door::Even).getBet(), 2 * kBet);
  run(0.3F);
  saveScreen("xocdia-bet");
  expectDoorsAsInLedger();
  EXPECT_EQ(getShownGold(), room().ledger());

  ASSERT_TRUE(waitForResult());
  EXPECT_EQ(player.facesInBowl(), std::pair(3, 1));
  // Three reds are an odd number, so the small door and the odd door win together while even
  // loses.
  EXPECT_TRUE(player.door(Door::ThreeRed).isLit());
  EXPECT_TRUE(player.door(Door::Odd).isLit());
  EXPECT_FALSE(player.door(Door::Even).isLit());
  run(0.8F);
  saveScreen("xocdia-result");
  // Three on three red at 2.5 to one, less two lost on even.
  EXPECT_EQ(room().gain(ownSeat()), 3 * kBet * 5 / 2 - 2 * kBet);
  expectGoldAsInLedger();
  // The number in the picture's name is that of the result, and three red is 2.
  EXPECT_TRUE(findPicture("Text/result2.png"));
}

// Plays five games in a row at one table, results 0 to 4, with a dealer in games 0, 2 and 4 and
// none in 1 and 3. The table thus changes between its two kinds of game four times without being
// left.
TEST_F(XocDiaGame, EveryResultShowsItsCoinsAndPaysAsTheLedgerSays) {
  sit({.deal = {0, 1}});
  for (int result = 0; result <= id(Door::TwoAndTwo); ++result) {
    const bool hasDealer = result % 2 == 0;
    ASSERT_TRUE(player.waitToBet()) << result;
    EXPECT_EQ(XocDiaPlayer::controller().getRoomInfo().hasDealer, hasDealer);
    // Gives chips 0, 1, 2, 3 and 0 again. Index 4 is left out because a table with a dealer does
    // not show it.
    player.pickChip(result % 4);
    // With a bet on each big door, one wins and the other loses whatever the result.
    player.bet(Door::Even);
    player.bet(Door::Odd);
    if (hasDealer) {
      // Between them, the games bet on every small door.
      const auto small = static_cast<Door>((result + 3) % 4);
      // Games 0, 2 and 4 give doors 3, 1 and 3. The bet on the result's own door, below, adds
      // doors 0 and 2.
      player.bet(small);
      EXPECT_GT(player.door(small).getBet(), 0) << result;
      // Two and two has no door of its own to bet on, so the last game skips this.
      if (result < id(Door::TwoAndTwo)) player.bet(static_cast<Door>(result));
    }
    expectDoorsAsInLedger();
    ASSERT_TRUE(waitForResult()) << result;
    const int reds = st_XocDiaSlotInfo::getRedCount(static_cast<Door>(result));
    EXPECT_EQ(player.facesInBowl(), std::pair(reds, 4 - reds)) << result;
    if (result == id(Door::TwoAndTwo)) saveScreen("xocdia-result-even");
    ASSERT_TRUE(player.waitForEnd()) << result;
    EXPECT_EQ(getShownGold(), room().ledger()) << result;
    // Set once the game has ended and before the next is dealt. The dealer goes by the coming
    // game: after game 1 comes game 2, which is even and so gets seat 1.
    room().presetDeal({result + 1, result % 2 == 1 ? 1 : kNoDealer});
  }
}

// With nobody dealing, the players' bets on the two big doors have to cover each other. The small
// doors stay shut, and what one big door holds beyond the other is handed back.
TEST_F(XocDiaGame, WithoutADealerOnlyTheBigDoorsTakeBetsAndTheExcessGoesBack) {
  sit({.deal = {id(Door::FourBlack), kNoDealer}});
  ASSERT_TRUE(player.waitToBet());
  EXPECT_EQ(findAll<XocDiaChipBtn>().size(), 5U);
  EXPECT_TRUE(findPicture(XocDiaPlayer::kRegisterButton));
  // Counts the bet packets that reached the sandbox, which tells a tap the client swallowed from a
  // bet the server refused.
  const auto betsSent = [this] { return sandbox().payloads(static_cast<int>(XocDiaCommand::Bet)).size(); };
  // A small door sends nothing at such a table, so the count stays at zero.
  player.bet(Door::FourRed);
  EXPECT_EQ(betsSent(), 0U);

  // This chip is worth 50 bets. Two taps make 100, and the third, which would make 150, is turned
  // down with the notice of the highest stake.
  player.pickChip(4);
  player.bet(Door::Odd);
  player.bet(Door::Odd);
  player.bet(Door::Odd);
  EXPECT_TRUE(showsText("Vượt quá mức cược tối đa"));
  EXPECT_EQ(player.door(Door::Odd).getBet(), 100 * kBet);
  expectDoorsAsInLedger();

  // The odd side is the heavier, so that part of it goes back before the bowl opens.
  ASSERT_TRUE(runUntil([this] { return player.door(Door::Odd).getBet() < 100 * kBet; }, 30));
  expectDoorsAsInLedger();
  // The door's amount drops before the gold has settled, so the seats get a moment before they are
  // compared.
  run(0.4F);
  EXPECT_EQ(getShownGold(), room().ledger());
  ASSERT_TRUE(waitForResult());
  EXPECT_EQ(player.facesInBowl(), std::pair(0, 4));
  ASSERT_TRUE(player.waitForEnd());
  expectGoldAsInLedger();
}

// Follows the dealer's place through its whole course: registering during one game, dealing the
// next, selling one door, covering the rest, and giving the place up for the game after.
TEST_F(XocDiaGame, APlayerRegistersDealsSellsAndGivesUp) {
  sit({.deal = {id(Door::TwoAndTwo), kNoDealer}});
  ASSERT_TRUE(player.waitToBet());
  tapPicture(XocDiaPlayer::kRegisterButton);
  ASSERT_TRUE(runUntil([this] { return !findPicture(XocDiaPlayer::kRegisterButton); }, 1));
  // Registering does not change the game under way, so that one is played out first.
  ASSERT_TRUE(player.waitForEnd());
  expectGoldAsInLedger();

  // The next game is dealt by the player, who has no chips to bet with.
  ASSERT_TRUE(runUntil([this] { return referee().dealer() == ownSeat(); }, 30));
  // The sandbox knows its new dealer before the client shows it, hence a second wait for the
  // button.
  ASSERT_TRUE(runUntil([this] { return findPicture(XocDiaPlayer::kGiveUpButton) != nullptr; }, 3));
  EXPECT_TRUE(XocDiaPlayer::controller().isHost());
  ASSERT_TRUE(player.waitToSell());
  EXPECT_FALSE(find<XocDiaBetView>());
  EXPECT_FALSE(findText("Đặt"));
  saveScreen("xocdia-dealer");
  // There must be money on the door before it is sold, or the return of its bets further down
  // would prove nothing.
  EXPECT_GT(player.door(Door::FourRed).getTotal(), 0);
  player.sell(Door::FourRed);
  EXPECT_FALSE(player.door(Door::FourRed).isSellable());
  EXPECT_TRUE(player.door(Door::FourBlack).isSellable());
  // Its bets have gone back to their owners.
  EXPECT_TRUE(runUntil([this] { return player.door(Door::FourRed).getTotal() == 0; }, 1));
  expectDoorsAsInLedger();
  run(0.4F);
  EXPECT_EQ(getShownGold(), room().ledger());
  tapPicture(XocDiaPlayer::kCoverAllButton);
  ASSERT_TRUE(waitForResult());
  ASSERT_TRUE(player.waitForEnd());
  expectGoldAsInLedger();

  // The button goes within the second, but the place passes on with the next game. The dealer is
  // therefore looked at after betting has opened again.
  tapPicture(XocDiaPlayer::kGiveUpButton);
  ASSERT_TRUE(runUntil([this] { return !findPicture(XocDiaPlayer::kGiveUpButton); }, 1));
  ASSERT_TRUE(player.waitToBet());
  EXPECT_NE(referee().dealer(), ownSeat());
}

// Despite its name, the button repeats no bet: it clears both doors and gives the stakes back.
TEST_F(XocDiaGame, ReBettingTakesEveryBetBack) {
  sit({.deal = {id(Door::FourRed), 1}});
  ASSERT_TRUE(player.waitToBet());
  // Read before the first stake, as the point that the gold has to return to.
  const Gold before = getShownGold().at(UserVO::userId);
  player.pickChip(2);
  player.bet(Door::Odd);
  player.bet(Door::FourBlack);
  // Two doors at five bets each leave the shown gold as soon as they are placed, not at the
  // pay-out.
  EXPECT_EQ(getShownGold().at(UserVO::userId), before - 10 * kBet);
  tapPicture(XocDiaPlayer::kReBetButton);
  run(0.5F);
  EXPECT_EQ(player.door(Door::Odd).getBet(), 0);
  EXPECT_EQ(player.door(Door::FourBlack).getBet(), 0);
  expectDoorsAsInLedger();
  EXPECT_EQ(getShownGold().at(UserVO::userId), before);
  EXPECT_EQ(getShownGold(), room().ledger());
}

// No result is preset here. Gold is compared after each of four games, so an error in one pay-out
// shows up in the game that caused it.
TEST_F(XocDiaGame, GoldFollowsTheLedgerGameAfterGame) {
  sit({.seat = 4});
  for (int game = 1; game <= 4; ++game) {
    ASSERT_TRUE(XocDiaPlayer::playOneGame(*this)) << game;
    EXPECT_EQ(room().gamesFinished(), game);
    EXPECT_EQ(getShownGold(), room().ledger()) << game;
  }
}

TEST_F(XocDiaGame, AReconnectedPlayerStillPlaysAndLeavesAfterTheGame) {
  sit({.deal = {id(Door::ThreeBlack), 2}});
  ASSERT_TRUE(player.waitToBet());
  player.pickChip(1);
  player.bet(Door::Even);
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  EXPECT_TRUE(XocDiaPlayer::controller().isPlaying());
  // The short limit checks that the player comes back into the same betting time and does not sit
  // it out until the next game.
  ASSERT_TRUE(player.waitToBet(3));
  expectDoorsAsInLedger();
  EXPECT_EQ(player.door(Door::Even).getBet(), 2 * kBet);

  // During a game, back just notes the wish to leave. The player is still at the table when the
  // result shows and reaches the lobby after the end.
  pressBack();
  EXPECT_TRUE(showsText("Bạn sẽ rời bàn khi ván này kết thúc."));
  ASSERT_TRUE(waitForResult());
  EXPECT_TRUE(isAtTable());
  EXPECT_TRUE(waitFor(
      "the lobby", [this] { return isInLobby(); }, 20));
}

// Cuts the line while the dealer sells and again while the bowl is open. After each return the
// drawing has to match the sandbox without the packets that went by in between.
TEST_F(XocDiaGame, TheTableIsRebuiltAfterACutInEveryStep) {
  using Step = sandbox::XocDiaReferee::Step;
  sit({.deal = {id(Door::FourBlack), 3}});
  ASSERT_TRUE(player.waitToBet());
  player.pickChip(0);
  player.bet(Door::FourBlack);
  // Waits on the referee's own step, not on the screen, so the cut falls into the intended step.
  ASSERT_TRUE(runUntil([this] { return referee().step() == Step::Selling; }, 30));
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  EXPECT_TRUE(XocDiaPlayer::controller().isPlaying());
  EXPECT_FALSE(find<XocDiaBetView>());
  expectDoorsAsInLedger();
  EXPECT_EQ(getShownGold(), room().ledger());

  ASSERT_TRUE(runUntil([this] { return referee().step() == Step::Revealing; }, 30));
  run(1);
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  // Once the result is out the player no longer counts as playing, unlike after the cut during the
  // sale.
  EXPECT_FALSE(XocDiaPlayer::controller().isPlaying());
  EXPECT_EQ(getShownGold(), room().ledger());
  // A whole further game shows that the rebuilt table works and does not just look right.
  ASSERT_TRUE(XocDiaPlayer::playOneGame(*this));
  EXPECT_EQ(getShownGold(), room().ledger());
}

// Someone who sat down in a running game has no stake in it, so back leads to the lobby without
// waiting for the end.
TEST_F(XocDiaGame, AWatcherLeavesAtOnce) {
  sit({.runningFor = 5});
  pressBack();
  EXPECT_TRUE(waitFor(
      "the lobby", [this] { return isInLobby(); }, 2));
}

TEST_F(XocDiaGame, AWatcherSeesTheDoorsAndPlaysTheNextGame) {
  sit({.runningFor = 5});
  EXPECT_TRUE(findPicture("mb_dangxem.png"));
  EXPECT_FALSE(XocDiaPlayer::controller().isPlaying());
  // The totals come in a packet of their own after the watcher is seated, so they need a moment to
  // arrive.
  run(0.5F);
  for (const Door door : st_XocDiaSlotInfo::kBettingDoors) {
    EXPECT_EQ(player.door(door).getTotal(), referee().bets().total(door)) << id(door);
  }
  EXPECT_FALSE(find<XocDiaBetView>());
  saveScreen("xocdia-watch");
  // The watcher joins in with the next game, and the watching badge has to be gone afterwards.
  ASSERT_TRUE(XocDiaPlayer::playOneGame(*this));
  EXPECT_FALSE(findPicture("mb_dangxem.png"));
  EXPECT_EQ(getShownGold(), room().ledger());
}

}  // namespace
}  // namespace cardhall::test
