// Tai Xiu played as a player would, against the sandbox: from the picker over its own connection, and from a table
// over the table's.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "com/security/network/SocketEV.h"
#include "core/model/UserVO.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"
#include "games/xocdia_taixiu/taixiu/view/TX_Dices.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "games/xocdia_taixiu/taixiu/view/TX_HistoryPopup.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/TaiXiu.h"
#include "tests/players/TaiXiuPlayer.h"
#include "ui/table/GameProfile.h"

namespace cardhall::test {
namespace {

using testing::Contains;

constexpr const char* kOkButton = TaiXiuPlayer::kOkButton;
constexpr const char* kOtherNumber = TaiXiuPlayer::kOtherNumber;
constexpr char kBoardPicture[] = "contentTaiXiu/bg_banchoi.png";
constexpr char kPopupPicture[] = "contentTaiXiu/popUp.png";
// The longest name has 31 characters and fills the 32 bytes with its closing zero; a longer one
// needs a larger bound to compile.
constexpr char kPadButtons[][32] = {"contentTaiXiu/bt_dongy.png", "contentTaiXiu/bt_huy.png",
                                    "contentTaiXiu/bt_sokhac.png", "contentTaiXiu/bg_nhapsokhac.png"};

// Starts the app in a window of the given size and leaves the player's moves to a TaiXiuPlayer,
// whose answers the helpers turn into assertions. A failed ASSERT in a helper ends only that
// helper, so the test that called it still goes on and may report further failures.
class TaiXiuGame : public testing::Test, public AppDriver {
 protected:
  explicit TaiXiuGame(Size window = kDefaultWindow) : AppDriver({.window = window}) {}

  sandbox::TaiXiu& game() const { return player.game(); }
  Ref<TX_GameView> board() const { return player.board(); }
  void openBoard() { ASSERT_TRUE(player.openBoard()); }
  void waitForBets() { ASSERT_TRUE(player.waitForBets()); }
  void waitForDice() { ASSERT_TRUE(player.waitForDice()); }
  Gold headerGold() const { return player.headerGold(); }

  // Each screen of the board, pictured under the name's prefix: the pad open over the board, the dice, the two popups.
  // Whatever the window's shape, the board with its tabs lies within it, the pad opens within the board, and a popup
  // stands alone, with the only cross on the screen.
  void showEachScreen(std::string_view prefix) {
    openBoard();
    waitForBets();
    // The false leaves the OK untapped, so that the pad is still open for the pictures and the
    // measuring below.
    player.bet(TaiXiuSide::Xiu, {"5K"}, false);
    saveScreen(fmt::format("{}-bet", prefix));
    // The change of mode drops the 5K, so the amount is 1 when the OK is tapped.
    tapPicture(kOtherNumber);
    tapText("1");
    saveScreen(fmt::format("{}-pad", prefix));
    const Rect boardBox = findPicture(kBoardPicture)->getWorldBox();
    // The outer box is the whole window, from the origin to its size.
    expectWithin(boardBox, {{}, winSize()}, "the board");
    for (const char* button : kPadButtons) {
      // One picture may stand for many nodes, as with the keys of the number pad, so each copy is
      // measured.
      for (const auto& shown : findPictures(button)) expectWithin(shown->getWorldBox(), boardBox, button);
    }
    tapPicture(kOkButton);
    waitForDice();
    run(3);
    saveScreen(fmt::format("{}-result", prefix));
    // The tabs are measured only now, because the pad takes their place while it is open.
    for (const char* tab : {"contentTaiXiu/bt_lichsu.png", "contentTaiXiu/bt_huongdan.png"}) {
      expectWithin(findPicture(tab)->getWorldBox(), {{}, winSize()}, tab);
    }
    tapPicture("contentTaiXiu/bt_lichsu.png");
    ASSERT_TRUE(waitFor("the history", [this] { return find<TX_HistoryItem>() != nullptr; }));
    expectAlone(prefix);
    saveScreen(fmt::format("{}-history", prefix));
    tapPicture("profile/icon_close.png");
    // A popup hides the board, so the board must return before the guide's tab can be tapped.
    ASSERT_TRUE(findPicture(kBoardPicture)) << "the board is back";
    tapPicture("contentTaiXiu/bt_huongdan.png");
    expectAlone(prefix);
    saveScreen(fmt::format("{}-help", prefix));
  }

  static void expectWithin(const Rect& inner, const Rect& outer, std::string_view what) {
    // A pixel's slack for rounding.
    constexpr float kSlack = 1;
    // With an outer left edge at 100, an inner one at 99.5 passes and one at 98.5 fails.
    EXPECT_TRUE(inner.left() >= outer.left() - kSlack && inner.right() <= outer.right() + kSlack &&
                inner.bottom() >= outer.bottom() - kSlack && inner.top() <= outer.top() + kSlack)
        << what << " reaches out of its place";
  }

  void expectAlone(std::string_view prefix) const {
    EXPECT_FALSE(findPicture(kBoardPicture)) << prefix;
    // The board's own cross has the same picture, so a second one would mean that the board still
    // shows behind the popup.
    EXPECT_EQ(findPictures("profile/icon_close.png").size(), 1U) << prefix;
    expectWithin(findPicture(kPopupPicture)->getWorldBox(), {{}, winSize()}, "the popup");
  }

  // The results on the board's strip, which are Xoc Dia's tokens for the two sides.
  std::size_t resultsShown() const {
    return findPictures("contentXocDia/r0.png").size() + findPictures("contentXocDia/r1.png").size();
  }

  // Takes all packets sent since the last take and keeps the bets; the others are dropped. A test
  // therefore calls takePackets() just before the moves it wants to judge, and can't ask for the
  // same bets twice.
  std::vector<SentPacket> betsSent() {
    std::vector<SentPacket> bets;
    for (SentPacket& packet : takePackets()) {
      if (packet.commandId == static_cast<int>(TaiXiuCommand::Bet)) bets.push_back(std::move(packet));
    }
    return bets;
  }

  // The AppDriver base is complete before this member is built, so the player can be given the
  // fixture itself.
  TaiXiuPlayer player{*this};
};

TEST_F(TaiXiuGame, PlaysOverItsOwnConnectionFromThePicker) {
  ASSERT_TRUE(MiniGameButton::getInstace().isShown());
  // Counted before the board opens, so that the sign-in's connections don't matter and only the
  // board's own adds one.
  const int connections = sandbox().traffic().connections;
  openBoard();
  EXPECT_EQ(sandbox().traffic().connections, connections + 1);
  EXPECT_TRUE(SocketEV::getInstance().isMiniGame());

  waitForBets();
  // Read before the bet, as the later checks compare the gold with this amount less the stake.
  const Gold before = sandbox().gold(UserVO::userId);
  takePackets();
  player.bet(TaiXiuSide::Tai, {"10K", "5K"}, false);
  saveScreen("taixiu-bet");
  tapPicture(kOkButton);
  // The two chips add up to one bet, 10'000 + 5'000 = 15'000, sent once; the last byte is 0 for
  // Tai.
  EXPECT_THAT(betsSent(), testing::ElementsAre(sent(TaiXiuCommand::Bet, Int(15'000), Byte(0))));
  ASSERT_TRUE(waitFor("the bet", [&] { return sandbox().gold(UserVO::userId) == before - 15'000; }));
  // The sandbox has taken the stake by now; the half second gives the client time to hear of it
  // and change UserVO::gold.
  run(0.5F);
  EXPECT_EQ(UserVO::gold, before - 15'000);

  ASSERT_TRUE(waitFor(
      "the balancing", [] { return TaiXiuVO::turnType == TaiXiuPhase::Result; }, 40));
  run(0.8F);
  saveScreen("taixiu-balance");
  const int roll = TaiXiuVO::gameResult.turnId;
  // The strip holds one token for each finished roll. If this is roll 3, it shows 2 until the dice
  // have landed and 3 afterwards, so the winner isn't given away early.
  EXPECT_EQ(resultsShown(), roll - 1) << "the strip waits for the dice";
  waitForDice();
  // Until the tip of the win, which rises from the bet, has gone.
  run(2.2F);
  saveScreen("taixiu-result");
  EXPECT_EQ(resultsShown(), roll);
  EXPECT_EQ(UserVO::gold, sandbox().gold(UserVO::userId));
  // A stake lost whole would leave exactly before - 15'000, so the roll must have paid something
  // back, as a win or a refund.
  EXPECT_NE(UserVO::gold, before - 15'000);
  EXPECT_EQ(TaiXiuVO::gameResult.side, TaiXiuSide::Tai);

  tapPicture("contentTaiXiu/bt_lichsu.png");
  ASSERT_TRUE(waitFor("the history", [this] { return find<TX_HistoryItem>() != nullptr; }));
  EXPECT_TRUE(showsText(textOf("t_m56")));
  saveScreen("taixiu-history");
  tapPicture("profile/icon_close.png");
  EXPECT_FALSE(find<TX_HistoryItem>());

  tapPicture("contentTaiXiu/bt_huongdan.png");
  ASSERT_TRUE(find<TX_HelpPopup>());
  saveScreen("taixiu-help");
  tap(Vec2{60, 360});
  EXPECT_FALSE(find<TX_HelpPopup>());

  tapPicture("profile/icon_close.png");
  EXPECT_FALSE(board());
  // The connection was opened for the board alone, so it must end with the board, though not in
  // the same frame.
  ASSERT_TRUE(waitFor("the connection to close", [this] { return !sandbox().traffic().isOpen; }));
  EXPECT_EQ(headerGold(), UserVO::gold);
}

// At a table the board borrows the connection that is already open. Opening it must add none, and
// closing it must only unregister, leaving the player seated and the watch for a silent server
// running.
TEST_F(TaiXiuGame, PlaysOverATablesConnectionAndLeavesItsWatchdog) {
  enterLobby(game_id::kXocDia);
  sitDown();
  run(1);
  const int connections = sandbox().traffic().connections;
  openBoard();
  EXPECT_EQ(sandbox().traffic().connections, connections);

  waitForBets();
  takePackets();
  tap(board()->betBox(TaiXiuSide::Xiu));
  tapPicture(kOtherNumber);
  tapText("5");
  tapText("000");
  EXPECT_EQ(board()->betBox(TaiXiuSide::Xiu).getAmount(), 5'000);
  tapPicture(kOkButton);
  EXPECT_THAT(betsSent(), testing::ElementsAre(sent(TaiXiuCommand::Bet, Int(5'000), Byte(1))));

  waitForDice();
  run(1.5F);
  EXPECT_EQ(UserVO::gold, sandbox().gold(UserVO::userId));
  // The seat below shows it too.
  bool isSeatShown = false;
  for (const auto& seat : findAll<GameProfile>()) {
    // Other seats are passed over; isSeatShown then keeps the test from passing when no seat is
    // the player's.
    if (seat->getPlayer().userId != UserVO::userId) continue;
    isSeatShown = true;
    EXPECT_EQ(seat->getChip(), UserVO::gold);
  }
  EXPECT_TRUE(isSeatShown);

  tapPicture("profile/icon_close.png");
  // Unlike over the picker, the cross can't end the connection here, so the request is what tells
  // the server that the board is gone.
  EXPECT_THAT(takePackets(), Contains(sent(TaiXiuCommand::Unregister)));
  EXPECT_TRUE(sandbox().traffic().isOpen);
  EXPECT_TRUE(isAtTable());

  // The table still notices a silent server.
  sandbox().setSilent(true);
  // Being taken away from the table is the sign that the silence was noticed; 40 seconds is the
  // longest wait.
  ASSERT_TRUE(waitFor(
      "the loss to be noticed", [this] { return !isAtTable(); }, 40));
}

// A 4:3 window, 1280 / 960 = 1.33, narrower for its height than the other two shapes.
struct TaiXiuTallGame : TaiXiuGame {
  TaiXiuTallGame() : TaiXiuGame({1280, 960}) {}
};

TEST_F(TaiXiuTallGame, ShowsItsScreensOverATable) {
  enterLobby(game_id::kXocDia);
  sitDown();
  run(1);
  showEachScreen("taixiu-tall-table");
}

// No lobby is entered first, so the board comes up over the picker and uses its own connection.
TEST_F(TaiXiuTallGame, ShowsItsScreensOverThePicker) { showEachScreen("taixiu-tall-picker"); }

// A 16:9 window, 1920 / 1080 = 1.78.
struct TaiXiuWideGame : TaiXiuGame {
  TaiXiuWideGame() : TaiXiuGame({1920, 1080}) {}
};

TEST_F(TaiXiuWideGame, ShowsItsScreensOverTheLobby) {
  enterLobby(game_id::kTienLenDL);
  run(1);
  showEachScreen("taixiu-wide-lobby");
}

// Wider than the design, so lower than the board.
struct TaiXiuUltraWideGame : TaiXiuGame {
  // 2560 / 1080 = 2.37, so height is what runs short, and the checks against the window's box
  // matter most from top to bottom.
  TaiXiuUltraWideGame() : TaiXiuGame({2560, 1080}) {}
};

TEST_F(TaiXiuUltraWideGame, ShrinksItsScreensIntoTheWindowOverATable) {
  enterLobby(game_id::kBaCay);
  sitDown();
  run(1);
  showEachScreen("taixiu-ultrawide-table");
}

}  // namespace
}  // namespace cardhall::test
