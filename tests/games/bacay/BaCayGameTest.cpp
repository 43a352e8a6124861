// Whole games of Ba Cay against the sandbox, played by taps.
#include <gmock/gmock.h>

#include "core/config/ConfigLoader.h"
#include "core/model/UserVO.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/BaCayReferee.h"
#include "sandbox/room/Room.h"
#include "tests/players/BaCayPlayer.h"
#include "tests/players/Ledger.h"
#include "tests/players/SandboxGame.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall::test {
namespace {

using Phase = sandbox::BaCayReferee::Phase;

constexpr Gold kBet = sandbox::Tables::kBets[0];
// The ace of diamonds, which wins the draw for the dealer's place.
constexpr int kTopCard = 3;
constexpr char kResultTitle[] = "text_ketqua.png";

class BaCayGame : public SandboxGame {
 protected:
  explicit BaCayGame(Size window = kDefaultWindow) : SandboxGame(game_id::kBaCay, window) {}

  // The cast to a reference throws std::bad_cast if the room runs another game's referee, so a
  // wrong set-up fails at once.
  sandbox::BaCayReferee& referee() { return dynamic_cast<sandbox::BaCayReferee&>(room().referee()); }
  bool reaches(Phase phase, float limit = 40) {
    return runUntil([&] { return referee().phase() == phase; }, limit);
  }

  // An ASSERT here leaves only this helper, so a test that must not go on after a failure wraps
  // the call in ASSERT_NO_FATAL_FAILURE. The cut shows itself through a dialog, and tapping OK is
  // what leads back to the table.
  void cutAndComeBack() {
    sandbox().cut();
    ASSERT_TRUE(showsDialog("c_m2005", 3));
    tapOk();
    ASSERT_TRUE(waitFor("the table", [this] { return isAtTable(); }));
    run(0.5F);
  }

  BaCayPlayer player{*this};
};

// TEST_F builds a fixture without arguments, so each window size needs a type of its own.
struct BaCayTallGame : BaCayGame {
  BaCayTallGame() : BaCayGame({1280, 960}) {}
};

struct BaCayWideGame : BaCayGame {
  BaCayWideGame() : BaCayGame({1920, 1080}) {}
};

TEST_F(BaCayWideGame, FitsAWiderScreen) {
  sit({.seat = 1});
  ASSERT_TRUE(player.waitToBet());
  player.bet(1);
  player.takeSideBets();
  saveScreen("bacay-side-bets-wide");
  ASSERT_TRUE(player.waitToPeek());
  player.reveal();
  ASSERT_TRUE(shows(kResultTitle));
  // The title is found as soon as it is there; the pause lets the result settle before the picture
  // is taken.
  run(0.6F);
  saveScreen("bacay-result-wide");
}

TEST_F(BaCayTallGame, FitsATallerScreen) {
  sit({.seat = 1});
  ASSERT_TRUE(player.waitToBet());
  player.bet(1);
  player.takeSideBets();
  saveScreen("bacay-side-bets-tall");
  ASSERT_TRUE(player.waitToPeek());
  saveScreen("bacay-peek-tall");
  player.reveal();
  ASSERT_TRUE(shows(kResultTitle));
  run(0.6F);
  saveScreen("bacay-result-tall");
}

TEST_F(BaCayGame, ShowsEveryPhase) {
  sit({.seat = 1});
  ASSERT_TRUE(shows("thi-chuong.png"));
  run(1);
  saveScreen("bacay-contest");
  ASSERT_TRUE(player.waitToBet());
  // The dealer places no bet, so the steps below need the player in another role.
  ASSERT_FALSE(BaCayPlayer::isDealer());
  run(1);
  saveScreen("bacay-bet");
  player.bet(3);
  // Step 3 is a bet of 4000, 0x0FA0, sent as eight bytes with the highest first. The length has to
  // be given, as the text starts with zero bytes.
  EXPECT_EQ(sandbox().payloads(3303).back(), std::string("\0\0\0\0\0\0\x0F\xA0", 8));
  player.joinPot();
  player.takeSideBets();
  saveScreen("bacay-side-bets");
  ASSERT_TRUE(player.waitToPeek());
  run(1);
  saveScreen("bacay-peek");
  player.reveal();
  ASSERT_TRUE(shows(kResultTitle));
  run(0.6F);
  saveScreen("bacay-result");
  run(2);
  saveScreen("bacay-pot");
  ASSERT_TRUE(player.waitForEnd());
  expectLedger();
}

TEST_F(BaCayGame, GoldFollowsTheLedgerGameAfterGame) {
  sit({.seat = 2});
  for (int game = 1; game <= 5; ++game) {
    // Games 1 to 5 use the bet steps 1, 2, 3, 0 and 1, join the pot in 1, 3 and 5, and skip the
    // side bets in 3.
    const BaCayPlayer::Habits habits{.betStep = game % 4, .joinsPot = game % 2 == 1, .takesSideBets = game != 3};
    ASSERT_TRUE(BaCayPlayer::playOneGame(*this, habits)) << game;
    EXPECT_EQ(room().gamesFinished(), game);
    expectLedger();
  }
  // The player has offered side bets, joined the pot and bet more than the least.
  EXPECT_FALSE(sandbox().payloads(static_cast<int>(BaCayCommand::InviteBetExtra)).empty());
  EXPECT_FALSE(sandbox().payloads(static_cast<int>(BaCayCommand::JoinChicken)).empty());
  EXPECT_GE(sandbox().payloads(static_cast<int>(BaCayCommand::Bet)).size(), 3U);
}

TEST_F(BaCayGame, TheDealerStartsThePotAndPlaysEveryone) {
  // The preset card goes to the player, in chair 0, who therefore wins the contest.
  sit({.bots = 3, .deal = {kTopCard}});
  ASSERT_TRUE(player.waitToBet());
  EXPECT_EQ(referee().dealer(), 0);
  EXPECT_TRUE(BaCayPlayer::isDealer());
  EXPECT_FALSE(findPicture(BaCayPlayer::kConfirmButton));
  run(1);
  saveScreen("bacay-dealer");
  player.joinPot();
  ASSERT_TRUE(player.waitToPeek());
  player.reveal();
  ASSERT_TRUE(player.waitForEnd());
  expectLedger();
  ASSERT_TRUE(runUntil([] { return BaCayPlayer::table().getController().getGameState() == GameState::Starting; }));
  run(1.5F);
  saveScreen("bacay-dealer-waiting");
  // The dealer's countdown runs beside the start button, clear of every seat.
  const auto countdown = find<CountDownEffect>();
  ASSERT_TRUE(countdown && countdown->isShown());
  for (const auto& seat : BaCayPlayer::table().getSeats()) {
    EXPECT_FALSE(countdown->getWorldBox().intersects(seat->getWorldBox())) << seat->getProfile().getPlayer().userId;
  }
  // The dealer keeps the place.
  ASSERT_TRUE(BaCayPlayer::playOneGame(*this));
  expectLedger();
}

TEST_F(BaCayGame, TenPointsAgainstTheDealerTakeTheDealersPlace) {
  sit({.bots = 2, .deal = {kTopCard}});
  // The hands are preset only now, so that they do not take the place of the top card in the draw.
  // Cards come in fours by rank, three to a chair: 4, 8, 12 are two, three and four, which make 9,
  // and 16, 20, 28 are five, six and eight, 19, of which the 9 counts.
  ASSERT_TRUE(reaches(Phase::Contest));
  // The dealer has 9 points, chair 1 ten, chair 2 nine with a better card.
  room().presetDeal({4, 8, 12, 36, 40, 44, 16, 20, 28});
  ASSERT_TRUE(player.waitToBet());
  ASSERT_TRUE(BaCayPlayer::isDealer());
  ASSERT_TRUE(player.waitToPeek());
  player.reveal();
  ASSERT_TRUE(player.waitForEnd());
  expectLedger();

  ASSERT_TRUE(runUntil([] { return BaCayPlayer::table().getController().getDealer() == 1; }, 20));
  EXPECT_FALSE(BaCayPlayer::isDealer());
  // Long enough for the mark to set off and short enough that it is still on its way.
  run(0.25F);
  saveScreen("bacay-new-dealer");
  EXPECT_EQ(findPictures("icon_chuong.png").size(), 1U) << "Only the travelling mark.";
  ASSERT_TRUE(BaCayPlayer::playOneGame(*this));
  EXPECT_EQ(referee().dealer(), 1);
  expectLedger();
}

TEST_F(BaCayGame, AWatcherSeesTheGameOutAndPlaysTheNext) {
  sit({.runningFor = 6});
  ASSERT_TRUE(BaCayPlayer::table().getController().isViewer());
  EXPECT_TRUE(shows("mb_dangxem.png", 2));
  run(1);
  // Either picture may be there, but not both at once.
  EXPECT_FALSE(findPicture("game_stt_04.png") && findPicture("text_datcucoj.png"));
  saveScreen("bacay-watch");
  ASSERT_TRUE(runUntil([] { return !BaCayPlayer::table().getController().isViewer(); }, 40));
  ASSERT_TRUE(BaCayPlayer::playOneGame(*this));
  EXPECT_FALSE(findPicture("mb_dangxem.png"));
  expectLedger();
}

TEST_F(BaCayGame, APlayerLeavesAfterTheGameAndAWatcherAtOnce) {
  sit();
  ASSERT_TRUE(player.waitToBet());
  pressBack();
  EXPECT_TRUE(showsText(ConfigLoader::CFS("c_m1036")));
  // No deal is preset, so the player may be the dealer, who has no bet to place.
  if (!BaCayPlayer::isDealer()) player.bet(0);
  ASSERT_TRUE(player.waitToPeek());
  player.reveal();
  // The game is played out first.
  ASSERT_TRUE(shows(kResultTitle));
  EXPECT_TRUE(isAtTable());
  // The wait is long because the request to leave is held until the game ends; the watcher below
  // gets a limit of 2.
  ASSERT_TRUE(waitFor(
      "the lobby", [this] { return isInLobby(); }, 40));
  EXPECT_EQ(sandbox().payloads(static_cast<int>(TableCommand::UserExitRoom)).size(), 1U);

  run(1);
  sandbox().planNextTable({.runningFor = 6});
  sitDown();
  ASSERT_TRUE(BaCayPlayer::table().getController().isViewer());
  pressBack();
  EXPECT_TRUE(waitFor(
      "the lobby", [this] { return isInLobby(); }, 2));
}

TEST_F(BaCayGame, TheTableIsRebuiltAfterACutInEveryPhase) {
  sit({.seat = 3});
  ASSERT_TRUE(reaches(Phase::Contest));
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  ASSERT_TRUE(player.waitToBet());
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  // The short limit shows that the bets are restored with the table and not reached in a later
  // game.
  ASSERT_TRUE(player.waitToBet(2));
  if (!BaCayPlayer::isDealer()) player.bet(1);
  player.joinPot();

  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  EXPECT_TRUE(BaCayPlayer::table().getController().isPlaying());
  ASSERT_TRUE(player.waitToPeek());
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  ASSERT_TRUE(player.waitToPeek(2));
  player.reveal();

  ASSERT_TRUE(reaches(Phase::Result));
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  ASSERT_TRUE(player.waitForEnd());
  expectLedger();
  ASSERT_TRUE(BaCayPlayer::playOneGame(*this));
  expectLedger();
}

// A dealer short of gold lowers the game's cap below the room's largest bet, and a player who comes back to the game
// must not be offered more than it.
TEST_F(BaCayGame, AComebackDuringTheBetsKeepsTheCapOfTheGame) {
  sit({.seat = 1});
  ASSERT_TRUE(reaches(Phase::Contest));
  const int dealer = referee().dealer();
  constexpr Gold kDealersGold = 100'000;
  // Adds the difference, which is negative if the dealer holds more, so that exactly 100'000
  // remain. It is done during the contest, before the bets open.
  room().addGold(dealer, kDealersGold - room().gold(dealer));
  ASSERT_TRUE(player.waitToBet());
  ASSERT_FALSE(BaCayPlayer::isDealer());
  const Gold cap = BaCayPlayer::table().getController().getBetLimits().cap;
  // Without a cap below the ruler's full 20 steps the rest would prove nothing.
  ASSERT_LT(cap, 20 * kBet);

  cutAndComeBack();
  ASSERT_TRUE(player.waitToBet(2));
  EXPECT_EQ(BaCayPlayer::table().getController().getBetLimits().cap, cap);
  // The ruler's top.
  player.bet(19);
  // On a full ruler step 19 is 20 * kBet; here the cap is sent instead.
  EXPECT_EQ(sandbox().payloads(static_cast<int>(BaCayCommand::Bet)).back(), group(Long(cap)).bytes);
  EXPECT_EQ(dialogText(), "");
  // The stake counts as a loss until the game is settled, so the gain is the cap with a minus
  // sign.
  ASSERT_TRUE(runUntil([&] { return room().gain(room().seatOf(UserVO::userId)) == -cap; }, 2));
}

}  // namespace
}  // namespace cardhall::test
