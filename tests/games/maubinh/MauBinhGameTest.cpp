// Whole games of Mau Binh against the sandbox.
#include <gmock/gmock.h>

#include "core/model/UserVO.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/MauBinhArranger.h"
#include "tests/games/maubinh/MauBinhScript.h"
#include "tests/players/Ledger.h"
#include "tests/players/MauBinhPlayer.h"
#include "tests/players/SandboxGame.h"

namespace cardhall::test::maubinh {
namespace {

// Plays complete rounds against the sandbox, seating the player, dealing chosen cards where the
// outcome matters, and then tapping and dragging as a person would. Results are read from the
// room's gains, the ledger check and the pictures on screen, so table and sandbox have to agree.
// Watching a game and losing the connection run on the same fixture. The last test needs no table
// and calls the arranger directly.
constexpr Gold kBet = sandbox::Tables::kBets[0];
constexpr char kEndBanner[] = "mb_stt_endgame.png";

// Joins the hands in the order given: two hands of thirteen make 26 ids, the second starting at
// index 13.
std::vector<int> dealOf(std::initializer_list<const char*> hands) {
  std::vector<int> ids;
  for (const char* hand : hands) {
    for (const Card card : kCards(hand)) ids.push_back(card.id());
  }
  return ids;
}

class MauBinhGame : public SandboxGame {
 protected:
  explicit MauBinhGame(Size window = kDefaultWindow) : SandboxGame(game_id::kMauBinh, window) {}

  void cutAndComeBack() {
    sandbox().cut();
    ASSERT_TRUE(showsDialog("c_m2005", 3));
    tapOk();
    ASSERT_TRUE(waitFor("the table", [this] { return isAtTable(); }));
  }

  void playForPictures(const std::string& suffix) {
    sit({.deal = dealOf({kStrong})});
    run(3);
    saveScreen("maubinh-waiting" + suffix);
    ASSERT_TRUE(player.waitToArrange());
    player.swapByDrag(0, 12);
    tapPicture(MauBinhPlayer::kSwapButton);
    ASSERT_TRUE(shows("mb_xepxong.png"));
    saveScreen("maubinh-arrange" + suffix);
    // Puts back the order that the drag and the swap button disturbed for the picture; the scoop
    // awaited below depends on this hand.
    player.arrange(kCards(kStrong));
    tapPicture(MauBinhPlayer::kReadyButton);
    ASSERT_TRUE(shows("mb_sochi_01.png"));
    run(2);
    saveScreen("maubinh-compare" + suffix);
    ASSERT_TRUE(shows("mb_sochi_03.png"));
    run(2);
    saveScreen("maubinh-compare-last" + suffix);
    ASSERT_TRUE(shows("play_sap3chi.png"));
    run(0.5F);
    saveScreen("maubinh-scoop" + suffix);
    ASSERT_TRUE(shows(kEndBanner));
    run(0.55F);
    saveScreen("maubinh-result" + suffix);
    expectLedger();
  }

  MauBinhPlayer player{*this};
};

struct MauBinhTallGame : MauBinhGame {
  MauBinhTallGame() : MauBinhGame({1280, 960}) {}
};

TEST_F(MauBinhGame, ShowsEveryPhase) { playForPictures(""); }

TEST_F(MauBinhTallGame, ShowsEveryPhase) { playForPictures("-tall"); }

TEST_F(MauBinhGame, GoldFollowsTheLedgerGameAfterGame) {
  sit({.seat = 2});
  for (int game = 1; game <= 4; ++game) {
    ASSERT_TRUE(MauBinhPlayer::playOneGame(*this));
    EXPECT_EQ(room().gamesFinished(), game);
    expectLedger();
  }
}

TEST_F(MauBinhGame, AnArrangementCanBeTakenBackAndAFoulAtTimeUpPays) {
  sit({.bots = 1, .deal = dealOf({kStrong, kWeak})});
  ASSERT_TRUE(player.waitToArrange());
  tapPicture(MauBinhPlayer::kReadyButton);
  ASSERT_TRUE(shows(MauBinhPlayer::kUnreadyButton, 1));
  saveScreen("maubinh-ready");
  tapPicture(MauBinhPlayer::kUnreadyButton);
  ASSERT_TRUE(player.waitToArrange(1));
  tapPicture(MauBinhPlayer::kSwapButton);

  // After the swap button the three kings lie last and the full house of aces in the middle, a
  // foul since the middle outranks the last. Nobody taps ready again, so this wait has to outlast
  // the arranging time.
  ASSERT_TRUE(shows(kEndBanner, 70));
  // The first Ready carried the order before the swap; the last one must carry what was on screen
  // when time ran out.
  EXPECT_EQ(sandbox().payloads(static_cast<int>(MBCommand::Ready)).back(),
            group(Byte(13), hand(kCards.write(MauBinhPlayer::ownCards()))).bytes);
  EXPECT_EQ(room().gain(0), -6 * kBet);
  expectLedger();
}

TEST_F(MauBinhGame, ThirteenOfOneSuitWinsOutright) {
  sit({.bots = 1, .deal = dealOf({kHearts, "2s 2c 2d 3s 3c 5d 7s 7c 9d Js Jc Kd Ks"})});
  ASSERT_TRUE(MauBinhPlayer::playOneGame(*this));
  // The win is 50 bets less 5%: a bet of 100 would give 5000 * 95 / 100 = 4750.
  EXPECT_EQ(room().gain(0), 50 * kBet * 95 / 100);
  expectLedger();
}

TEST_F(MauBinhGame, EqualStraightsAreQuits) {
  // In the dealt order both last chi run 9 8 7 6 5 and tie, while the player's pair of aces and
  // three kings win the other two, hence a loss of two bets at index 1.
  sit({.bots = 1,
       .deal = dealOf({"As Ac 2d Ks Kc Kd 3s 2h 9s 8c 7d 6h 5s", "Qs Jc 2c 3c 3d Qh Jd Ah 9c 8d 7h 6s 5h"})});
  ASSERT_TRUE(player.waitToArrange());
  tapPicture(MauBinhPlayer::kReadyButton);
  ASSERT_TRUE(shows("mb_play_1.png"));
  ASSERT_TRUE(shows(kEndBanner));
  EXPECT_EQ(room().gain(1), -2 * kBet);
}

TEST_F(MauBinhGame, AWatcherSeesTheGameOutAndPlaysTheNext) {
  sit({.runningFor = 5});
  ASSERT_TRUE(shows("mb_xepxong.png"));
  saveScreen("maubinh-watch");
  EXPECT_TRUE(findPicture("mb_dangxem.png"));
  ASSERT_TRUE(shows(kEndBanner));
  expectLedger();
  ASSERT_TRUE(MauBinhPlayer::playOneGame(*this));
  EXPECT_FALSE(findPicture("mb_dangxem.png"));
  expectLedger();
}

TEST_F(MauBinhGame, AWatcherLeavesAtOnceAndAPlayerAfterTheGame) {
  sit({.runningFor = 16});
  ASSERT_TRUE(shows("mb_sochi_text.png"));
  pressBack();
  // A watcher is out while the comparison is still on; the player who presses back below stays
  // until the end banner.
  ASSERT_TRUE(waitFor(
      "the lobby", [this] { return isInLobby(); }, 2));

  run(1);
  sitDown();
  ASSERT_TRUE(player.waitToArrange());
  pressBack();
  tapPicture(MauBinhPlayer::kReadyButton);
  ASSERT_TRUE(shows(kEndBanner));
  EXPECT_TRUE(waitFor("the lobby", [this] { return isInLobby(); }));
}

TEST_F(MauBinhGame, TheTableIsRebuiltAfterACutInEveryPhase) {
  sit({.seat = 1});
  ASSERT_TRUE(player.waitToArrange());
  const std::vector<Card> dealtCards = MauBinhPlayer::ownCards();
  // The assertions inside cutAndComeBack end only that helper, so this wrapper is what stops the
  // test when the table does not come back.
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  ASSERT_TRUE(player.waitToArrange(2));
  EXPECT_EQ(MauBinhPlayer::ownCards(), dealtCards);
  player.arrangeWell();
  tapPicture(MauBinhPlayer::kReadyButton);

  ASSERT_TRUE(shows("mb_sochi_01.png"));
  const std::vector<Card> arranged = MauBinhPlayer::ownCards();
  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  EXPECT_TRUE(MauBinhPlayer::table().getController().isPlaying());
  EXPECT_EQ(MauBinhPlayer::ownCards(), arranged);
  ASSERT_TRUE(shows(kEndBanner));
  expectLedger();

  ASSERT_NO_FATAL_FAILURE(cutAndComeBack());
  expectLedger();
  ASSERT_TRUE(MauBinhPlayer::playOneGame(*this));
  expectLedger();
}

TEST(MauBinhArranger, NeverFoulsAndFindsASpecialHand) {
  const auto kindOf = [](const std::vector<Card>& cards) {
    const std::vector<Card> arranged = sandbox::arrangeMauBinh(cards);
    EXPECT_TRUE(std::ranges::is_permutation(arranged, cards));
    return MBPlayerCardLogic(arranged).GetPlayerCardsKind();
  };
  std::mt19937 random(1);
  for (int i = 0; i < 40; ++i) EXPECT_NE(kindOf(randomCards(random, 13, i % 2 * 24)), MBHandKind::Fouled);
  // Six pairs, 2 4 7 9 K A, with the 5 left over. The six spades also offer a flush, yet the pairs
  // have to be found.
  EXPECT_EQ(kindOf(kCards("2s 4s 7s 9s Ks As 5d 2c 4c 7h 9h Kh Ah")), MBHandKind::SauDoi);
}

}  // namespace
}  // namespace cardhall::test::maubinh
