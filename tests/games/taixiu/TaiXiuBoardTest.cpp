// The entry pad, the floating button and the ends of the mini game's own connection.
#include <gmock/gmock.h>

#include "com/security/network/SocketEV.h"
#include "core/model/UserVO.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"
#include "games/xocdia_taixiu/taixiu/SocketListenerMiniGame.h"
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "games/xocdia_taixiu/taixiu/view/TX_HistoryPopup.h"
#include "sandbox/Sandbox.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {
namespace {

using testing::Contains;
using testing::Each;
using testing::Field;
using testing::Not;

constexpr char kOkButton[] = "contentTaiXiu/bt_dongy.png";
constexpr char kCancelButton[] = "contentTaiXiu/bt_huy.png";
constexpr char kOtherNumber[] = "contentTaiXiu/bt_sokhac.png";
constexpr char kQuickChips[] = "contentTaiXiu/bt_chonnhanh.png";
constexpr char kClose[] = "profile/icon_close.png";
constexpr int kBet = static_cast<int>(TaiXiuCommand::Bet);

class TaiXiuBoard : public testing::Test, public AppDriver {
 protected:
  explicit TaiXiuBoard(const AppOptions& options = {}) : AppDriver(options) {}

  Ref<TX_GameView> board() const { return find<TX_GameView>(); }
  MiniGameButton& button() const { return MiniGameButton::getInstace(); }

  void openBoard() {
    tap(button());
    ASSERT_TRUE(waitFor("the board", [this] { return board() && !board()->isLoading(); }));
  }

  // Over the lobby's connection, with bets open for as long as the test needs.
  TX_EditBox& openPad(Gold gold) {
    enterLobby(game_id::kSam);
    run(1);
    openBoard();
    receiveMiniGameNotice(serverPacket(TaiXiuCommand::Turn, Int(30), Int(1)));
    setGold(gold);
    TX_EditBox& box = board()->betBox(TaiXiuSide::Tai);
    tap(box);
    EXPECT_TRUE(box.isOpen());
    return box;
  }

  // A key of the pad or a chip, by its caption: other labels of the board read "0" too.
  void press(std::initializer_list<const char*> keys) {
    for (const char* key : keys) {
      Ref<Label> caption;
      for (const auto& label : findAll<Label>()) {
        if (label->getString() == key && dynamic_cast<Button*>(label->getParent())) caption = label;
      }
      ASSERT_TRUE(caption) << key;
      tap(caption);
    }
  }

  // The sandbox's notices carry the player's gold.
  void setGold(Gold gold) {
    sandbox().setGold(UserVO::userId, gold);
    UserVO::gold = gold;
  }

  bool showsNotEnoughGold() const { return showsText(textOf("t_m2")); }
};

TEST_F(TaiXiuBoard, ChipsStopAtTheGold) {
  TX_EditBox& box = openPad(4'000);
  press({"1K", "5K"});
  EXPECT_EQ(box.getAmount(), 1'000);
  EXPECT_TRUE(showsNotEnoughGold());

  // However rich the player, a bet has 32 bits on the wire.
  setGold(100'000'000'000);
  tapPicture(kOtherNumber);
  tapPicture(kQuickChips);
  for (int chip = 0; chip < 215; ++chip) press({"10M"});
  EXPECT_EQ(box.getAmount(), 2'140'000'000);
}

TEST_F(TaiXiuBoard, TheNumberPadTypesDeletesAndStops) {
  TX_EditBox& box = openPad(4'000);
  tapPicture(kOtherNumber);
  const struct {
    std::initializer_list<const char*> keys;
    Gold amount;
    bool isRefused;
  } cases[] = {
      {{"4", "0", "0", "0"}, 4'000, false},
      {{"0"}, 4'000, true},
  };
  for (const auto& [keys, amount, isRefused] : cases) {
    press(keys);
    EXPECT_EQ(box.getAmount(), amount);
    EXPECT_EQ(showsNotEnoughGold(), isRefused);
  }

  setGold(100'000'000'000);
  tapPicture(kQuickChips);
  tapPicture(kOtherNumber);
  EXPECT_EQ(box.getAmount(), 0) << "a change of mode starts again";
  press({"5", "000"});
  EXPECT_EQ(box.getAmount(), 5'000);
  press({"9"});
  EXPECT_EQ(box.getAmount(), 50'009);
  for (const Gold left : {5'000, 500, 50, 5, 0, 0}) {
    tapPicture("contentTaiXiu/icon_del.png");
    EXPECT_EQ(box.getAmount(), left);
  }
  press({"1", "000", "000", "000"});
  EXPECT_EQ(box.getAmount(), 1'000'000'000);
  press({"0"});
  EXPECT_EQ(box.getAmount(), 1'000'000'000) << "ten billion is past what a bet may be";
}

// On a screen 720 high the pad, its buttons and the tabs keep inside the board, and clear of the dice.
TEST_F(TaiXiuBoard, ThePadOpensInsideTheBoard) {
  openPad(1'000'000);
  const Rect board = findPicture("contentTaiXiu/bg_banchoi.png")->getWorldBox();
  const Rect dice = findPicture("contentTaiXiu/bg_xucxac.png")->getWorldBox();
  const auto expectInside = [&](std::string_view picture, std::size_t count) {
    const auto found = findPictures(picture);
    EXPECT_EQ(found.size(), count) << picture;
    for (const auto& node : found) {
      const Rect box = node->getWorldBox();
      EXPECT_TRUE(box.left() >= board.left() && box.right() <= board.right() && box.bottom() >= board.bottom() &&
                  box.top() <= board.top())
          << picture << " at " << box.left() << ", " << box.bottom();
      EXPECT_FALSE(box.intersects(dice)) << picture;
    }
  };
  for (const auto& [picture, count] :
       {std::pair("khung-cuoc.png", 8), {"bt_dongy.png", 1}, {"bt_huy.png", 1}, {"bt_sokhac.png", 1}}) {
    expectInside(picture, count);
  }
  tapPicture(kOtherNumber);
  expectInside("bg_nhapsokhac.png", 12);
  expectInside("bt_chonnhanh.png", 1);
  tapPicture(kCancelButton);
  expectInside("bt_lichsu.png", 1);
  expectInside("bt_huongdan.png", 1);
}

TEST_F(TaiXiuBoard, OnlyOkWithAnAmountBets) {
  TX_EditBox& box = openPad(1'000'000);
  takePackets();
  press({"50K"});
  tapPicture(kCancelButton);
  EXPECT_FALSE(box.isOpen());
  tap(box);
  tapPicture(kOkButton);
  EXPECT_THAT(takePackets(), Each(Not(Field(&SentPacket::commandId, kBet))));

  tap(board()->betBox(TaiXiuSide::Xiu));
  EXPECT_FALSE(box.isOpen()) << "one box at a time";
  press({"100K"});
  // A notice while the player types leaves the amount.
  receiveMiniGameNotice(serverPacket(TaiXiuCommand::GameInfo, Int(1), Int(1), list<Int>({0, 0}), list<Long>({0, 0}),
                                     list<Byte>({}), Int(20), list<Int>({0, 0}), Raw{hex("00000000")}, Bool(false),
                                     Bool(false)));
  tapPicture(kOkButton);
  EXPECT_THAT(takePackets(), Contains(sent(TaiXiuCommand::Bet, Int(100'000), Byte(1))));

  receiveMiniGameNotice(serverPacket(TaiXiuCommand::Turn, Int(12), Int(2)));
  tap(box);
  EXPECT_FALSE(box.isOpen()) << "bets are closed";
}

// Whichever notice says that bets are over, an open pad closes with its amount, and what was its OK sends nothing.
TEST_F(TaiXiuBoard, TheEndOfBettingClosesThePad) {
  const auto info = [](int phase, bool isResultPending) {
    return serverPacket(TaiXiuCommand::GameInfo, Int(7), Int(phase), list<Int>({1, 0}), list<Long>({50'000, 0}),
                        list<Byte>({}), Int(12), list<Int>({0, 0}), Raw{hex("00000000")}, Bool(false),
                        Bool(isResultPending));
  };
  const struct {
    const char* what;
    CPacket notice;
  } closings[] = {
      {"the turn of the result", serverPacket(TaiXiuCommand::Turn, Int(12), Int(2))},
      {"the turn of a new roll", serverPacket(TaiXiuCommand::Turn, Int(0), Int(3))},
      {"the roll's balancing", info(2, true)},
      {"the player's result",
       serverPacket(TaiXiuCommand::ResultDetail, Int(7), String("29/12"), String("07:00"), list<Byte>({1, 2, 3}),
                    Byte(0), Int(0), Int(0), Int(0), Long(1'000'000), Long(50'000), Long(0))},
  };
  openPad(1'000'000);
  tapPicture(kCancelButton);
  for (const auto& [what, notice] : closings) {
    SCOPED_TRACE(what);
    receiveMiniGameNotice(serverPacket(TaiXiuCommand::Turn, Int(30), Int(1)));
    TX_EditBox& box = board()->betBox(TaiXiuSide::Tai);
    tap(box);
    ASSERT_TRUE(box.isOpen());
    press({"50K"});
    const Ref<Node> ok = findPicture(kOkButton);
    ASSERT_TRUE(ok);
    const Vec2 okAt = ok->getWorldBox().center();
    takePackets();

    receiveMiniGameNotice(notice);
    EXPECT_FALSE(box.isOpen());
    EXPECT_FALSE(findPicture("contentTaiXiu/khung-cuoc.png")) << "the chips of the pad";
    EXPECT_FALSE(findPicture(kOkButton));
    // The guide's tab is back in the OK's place.
    tap(okAt);
    EXPECT_TRUE(find<TX_HelpPopup>());
    EXPECT_THAT(takePackets(), Each(Not(Field(&SentPacket::commandId, kBet))));
    tap(Vec2{60, 360});
    // Past the dice of a balanced roll.
    run(8);
  }
}

// Each control of the board that sends is out of reach once tapped: the pad closes with its OK, the history's popup
// covers its tab, and the cross takes the board away. So a double tap sends one request.
TEST_F(TaiXiuBoard, TwoQuickTapsOnAControlSendOnce) {
  openPad(1'000'000);
  press({"50K"});
  const struct {
    const char* what;
    std::string_view picture;
    TaiXiuCommand command;
  } controls[] = {
      {"the pad's OK", kOkButton, TaiXiuCommand::Bet},
      {"the history tab", "contentTaiXiu/bt_lichsu.png", TaiXiuCommand::History},
      {"the cross", kClose, TaiXiuCommand::Unregister},
  };
  for (const auto& [what, picture, command] : controls) {
    SCOPED_TRACE(what);
    // Back to the board from a popup that the second tap may have opened, or that the first did.
    if (find<TX_HistoryPopup>()) tapPicture(kClose);
    if (find<TX_HelpPopup>()) tap(Vec2{60, 360});
    ASSERT_TRUE(findPicture("contentTaiXiu/bg_banchoi.png"));
    takePackets();
    const Vec2 at = findPicture(picture)->getWorldBox().center();
    tap(at);
    tap(at);
    EXPECT_EQ(std::ranges::count(takePackets(), static_cast<int>(command), &SentPacket::commandId), 1);
  }
}

TEST_F(TaiXiuBoard, TheButtonDragsSnapsAndOpensOnATap) {
  const Size window = winSize();
  const float half = button().getWidth() / 2;
  drag(button().getPosition(), {window.width / 2 + 10, 500});
  run(0.3F);
  EXPECT_EQ(button().getPosition(), (Vec2{window.width - half, 500}));
  EXPECT_FALSE(board());
  // Never over the back and chat buttons of the top bar, nor over the lobby's sound switch at the foot.
  const float halfHeight = button().getHeight() / 2;
  drag(button().getPosition(), {window.width / 2, -100});
  run(0.3F);
  EXPECT_EQ(button().getPosition(), (Vec2{half, 64 + halfHeight}));
  drag(button().getPosition(), {window.width / 2, window.height + 100});
  run(0.3F);
  EXPECT_EQ(button().getPosition(), (Vec2{half, window.height - 112 - halfHeight}));

  // A short slip is still a tap.
  const Vec2 start = button().getPosition();
  drag(start, start + Vec2{30, -20});
  ASSERT_TRUE(waitFor("the board", [this] { return board() != nullptr; }));
  run(0.3F);
  EXPECT_EQ(button().getPosition().x, half);
  EXPECT_TRUE(SocketEV::getInstance().isMiniGame());

  // The board takes every touch.
  const Vec2 covered = button().getPosition();
  drag(covered, covered + Vec2{300, 0});
  EXPECT_EQ(button().getPosition(), covered);
}

TEST_F(TaiXiuBoard, TheBadgeCountsAndShowsTheWinnerOnce) {
  openBoard();
  tapPicture(kClose);
  ASSERT_TRUE(waitFor("the connection to close", [this] { return !sandbox().traffic().isOpen; }));
  // As on the mini game's own connection, the badge follows the notices.
  SocketEV::getInstance().gameName = game_id::kMiniGame;
  receiveMiniGameNotice(serverPacket(TaiXiuCommand::Overview, Int(75), Int(1), Byte(0)));
  run(1.1F);
  EXPECT_TRUE(findText("01:14"));

  receiveMiniGameNotice(serverPacket(TaiXiuCommand::Overview, Int(12), Int(2), Byte(1)));
  run(3);
  receiveMiniGameNotice(serverPacket(TaiXiuCommand::Overview, Int(12), Int(2), Byte(0)));
  run(3);
  EXPECT_FALSE(findPicture("text_tainho.png")) << "a repeated notice waits four seconds again";
  run(1.1F);
  EXPECT_TRUE(findPicture("text_tainho.png"));
  EXPECT_FALSE(findPicture("text_xiunho.png"));
  EXPECT_EQ(button().badge().getState(), TaiXiuButton::State::ShowingResult);
  // The result phase lasts twelve seconds, four of which passed before the winner showed.
  run(8.1F);
  EXPECT_FALSE(findPicture("text_tainho.png"));
  EXPECT_EQ(button().badge().getState(), TaiXiuButton::State::Counting);
}

// A roll without a bet names no side; the sum of the dice names the winner; a gain has its sign, and a loss is written
// out in full, as the money format does with every negative amount.
// The results of the last rolls stay in the model, so that the board shows them before the server's first notice.
TEST_F(TaiXiuBoard, OpensWithTheResultsItHadBeforeItsFirstNotice) {
  const auto shownResults = [this] {
    return std::ranges::count_if(findAll<Sprite>(), [](const auto& sprite) {
      return sprite->getPictureName().starts_with("contentUI/contentXocDia/r");
    });
  };
  enterLobby(game_id::kSam);
  run(1);
  openBoard();
  receiveMiniGameNotice(serverPacket(TaiXiuCommand::GameInfo, Int(4), Int(1), list<Int>({0, 0}), list<Long>({0, 0}),
                                     list<Byte>({0, 1, 1}), Int(20), list<Int>({0, 0}), Raw{hex("00000000")},
                                     Bool(false), Bool(false)));
  ASSERT_EQ(shownResults(), 3);
  tapPicture(kClose);
  run(0.5F);
  ASSERT_FALSE(board());

  sandbox().setIgnored(static_cast<int>(TaiXiuCommand::GameInfo));
  tap(button());
  run(1);
  ASSERT_TRUE(board() && board()->isLoading());
  EXPECT_EQ(shownResults(), 3);
}

TEST_F(TaiXiuBoard, HistoryRowsSayWhatHappened) {
  const struct {
    st_TX_ResultDetail row;
    std::vector<std::string> texts;
  } cases[] = {
      {{.turnId = 12,
        .date = "29/12",
        .time = "07:00",
        .dice = {3, 2, 3},
        .side = TaiXiuSide::Xiu,
        .bet = 5'000,
        .refund = 1'000,
        .result = 4'000},
       {"12", "29/12", "07:00", "(3-2-3)", "5000", "1000", "+4000"}},
      {{.turnId = 13, .dice = {4, 4, 3}, .side = TaiXiuSide::None}, {"(4-4-3)", "0"}},
      {{.turnId = 14, .dice = {6, 6, 6}, .side = TaiXiuSide::Xiu, .bet = 200'000, .result = -200'000},
       {"200K", "-200.000"}},
  };
  for (const auto& [row, texts] : cases) {
    SCOPED_TRACE(row.turnId);
    const auto item = show(TX_HistoryItem::create({870, 80}));
    item->setData(row);
    for (const std::string& text : texts) EXPECT_TRUE(findText(text)) << text;
    const long sideNames = std::ranges::count_if(findAll<Label>(), [](const auto& label) {
      return label->getString() == textOf("t_m56") || label->getString() == textOf("t_m57");
    });
    EXPECT_EQ(sideNames, row.side == TaiXiuSide::None ? 1 : 2);
    item->removeFromParent();
  }
  EXPECT_TRUE(findText(textOf("t_m56")) == nullptr);
}

struct TaiXiuOwnConnection : TaiXiuBoard {
  TaiXiuOwnConnection() : TaiXiuBoard({.start = StartAt::Preloader}) {}
};

TEST_F(TaiXiuOwnConnection, WithoutAnAddressSaysSo) {
  sandbox().setConfig({"info", "server", "MiniGame"}, "127.0.0.1");
  finishLoading();
  signInAsGuest();
  closePopups();
  const int connections = sandbox().traffic().connections;
  tap(button());
  EXPECT_TRUE(showsDialog("c_m1015"));
  EXPECT_FALSE(board());
  EXPECT_EQ(sandbox().traffic().connections, connections);
}

// The configuration switches Tai Xiu on or off for each game's server, and for the picker.
TEST_F(TaiXiuOwnConnection, WhereItIsOffSaysSo) {
  sandbox().setConfig({"info", "MiniGame", "TaiXiu", "GameList"}, 0);
  sandbox().setConfig({"info", "MiniGame", "TaiXiu", game_id::kSam}, 0);
  finishLoading();
  signInAsGuest();
  closePopups();
  const int connections = sandbox().traffic().connections;
  tap(button());
  EXPECT_TRUE(showsText(textOf("t_m61")));
  EXPECT_EQ(sandbox().traffic().connections, connections) << "no connection of its own";

  enterLobby(game_id::kSam);
  run(3.5F);
  ASSERT_FALSE(showsText(textOf("t_m61")));
  takePackets();
  tap(button());
  EXPECT_TRUE(showsText(textOf("t_m61")));
  EXPECT_FALSE(board());
  EXPECT_THAT(takePackets(), Each(Not(Field(&SentPacket::commandId, static_cast<int>(TaiXiuCommand::GameInfo)))));
}

// However the connection ends, the board goes, says nothing more and leaves the reason to be told.
TEST_F(TaiXiuOwnConnection, TheBoardClosesWithItsConnection) {
  finishLoading();
  signInAsGuest();
  closePopups();
  const struct {
    std::function<void()> end;
    const char* what;
    const char* message;
  } ends[] = {
      {[this] { sandbox().kick(1); }, "a kick", "c_m1024"},
      {[this] { sandbox().cut(); }, "a cut", "c_m1015"},
      {[this] { sandbox().setSilent(true); }, "silence", "c_m1015"},
  };
  for (const auto& [end, what, message] : ends) {
    SCOPED_TRACE(what);
    sandbox().setSilent(false);
    closePopups();
    openBoard();
    takePackets();
    end();
    ASSERT_TRUE(waitFor(
        "the board to close", [this] { return !board(); }, 20));
    EXPECT_THAT(takePackets(), Each(Not(Field(&SentPacket::commandId, static_cast<int>(TaiXiuCommand::Unregister)))));
    EXPECT_FALSE(SocketEV::getInstance().isConnecting());
    EXPECT_TRUE(showsDialog(message));
  }
}

TEST_F(TaiXiuOwnConnection, ARefusedLoginClosesTheBoard) {
  finishLoading();
  signInAsGuest();
  closePopups();
  sandbox().expireTokens();
  tap(button());
  EXPECT_TRUE(showsDialog("c_m1012"));
  EXPECT_FALSE(board());
  EXPECT_FALSE(SocketEV::getInstance().isConnecting());
}

}  // namespace
}  // namespace cardhall::test
