/*
 * Checks the lobby in which a player picks a bet level, chats, opens payment panels and claims the
 * daily gift. The tests feed it server messages with receive() or let the sandbox answer, then
 * compare the packets sent. openLobby() discards the packets of the entry itself, and
 * takePackets() empties the list, so each comparison covers what was sent since the last one.
 * Leave reasons reach the lobby through RoomVO::outRoomReason when the scene above it is popped.
 */
#include "com/security/network/SocketEV.h"
#include "core/text/StringUtil.h"
#include "engine/widgets/EditBox.h"
#include "lobby/LobbyEvents.h"
#include "lobby/quickjoin/DailyGift.h"
#include "lobby/quickjoin/QuickJoinLobby.h"
#include "tests/lobby/screens/LobbyFixture.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The chat and top-player panels keep clear of every bet level, whatever the window's shape.
void expectPanelsApart(const Driver& app) {
  for (const auto& box : app.findPictures("login/box.png")) {
    for (const auto& level : app.findPictures("banchoi_avai.png")) {
      EXPECT_FALSE(box->getWorldBox().intersects(level->getWorldBox()));
    }
  }
}

class QuickJoinLobbyTest : public LobbyFixture {
 protected:
  // Plays the server's part, so a test can choose the levels and which of them are open.
  void receiveBetLevels(std::string_view json) { receive(LobbyCommand::GetBetConfig, String(json), String("")); }
};

TEST_F(QuickJoinLobbyTest, ShowsTheLevelsTheTopPlayersAndTheChat) {
  openLobby();
  EXPECT_TRUE(findText(textOf("c_m35")));
  EXPECT_TRUE(findPicture("banchoi_avai.png"));
  EXPECT_TRUE(findText("5."));
  EXPECT_TRUE(showsText("Chào cả nhà!"));
  EXPECT_TRUE(findText(StringUtil::formatMoneyNumber(sandbox().gold(UserVO::userId))));
  expectPanelsApart(*this);
  saveScreen("lobby");
}

TEST(TallLobbyTest, KeepsItsPanelsApart) {
  // The window's shape is given when the driver is built, so this test makes its own driver
  // instead of using the fixture.
  AppDriver app({.window = {1280, 960}});
  app.enterLobby(game_id::kTienLenDL);
  app.run(3);
  expectPanelsApart(app);
  app.saveScreen("lobby-1280x960");
}

TEST_F(QuickJoinLobbyTest, JoinsOnlyAnAllowedLevelAndCentresALoneOne) {
  openLobby();
  // The sandbox leaves the join request unanswered, which keeps the client busy until the dialog
  // at the end appears.
  sandbox().setIgnored(2102);
  receiveBetLevels(R"({"bets": [100, 2000, 30000, 4000000], "status": [1, 1, 0, 1]})");
  // Three levels fill a row, so the fourth is alone in the next one, 90 lower and centred under
  // the middle level, 2K.
  EXPECT_EQ(centerOfText("4M"), centerOfText("2K") - Vec2(0, 90));
  EXPECT_EQ(findPictures("banchoi_invi.png").size(), 1);

  // Its status is 0, so the tap sends nothing and does not block the screen.
  tapText("30K");
  EXPECT_THAT(takePackets(), IsEmpty());
  EXPECT_FALSE(isBusy());

  tapText("4M");
  // The packet carries the level's index in the list, 3 for 4M, and not its amount.
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{2102, hex("03")}));
  EXPECT_TRUE(isBusy());
  EXPECT_TRUE(showsDialog("c_m120", 5.5F));
}

TEST_F(QuickJoinLobbyTest, SendsChatByTheReturnKeyAndByTheButton) {
  openLobby();
  // An empty line is not sent.
  tapPicture("chat_send.png");
  EXPECT_THAT(takePackets(), IsEmpty());

  fill(find<EditBox>(), "hi");
  pressKey(EditKey::Return);
  // Two bytes of length, 00 02, then 68 69 for "hi".
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{8400, hex("00 02 68 69")}));
  EXPECT_EQ(find<EditBox>()->getText(), "");
  EXPECT_TRUE(runUntil([&] { return findText(UserVO::name + ": hi") != nullptr; }));

  // Three bytes a letter: the longest line is far longer on the wire than it looks.
  std::string longest;
  for (int letter = 0; letter < 300; ++letter) longest += "ệ";
  // The x is letter 301 and gets cut off. The limit counts letters, not bytes: 300 letters go out
  // as 900 bytes.
  fill(find<EditBox>(), longest + "x");
  tapPicture("chat_send.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::ChatAll, String(longest))));
  EXPECT_TRUE(runUntil([&] { return showsText(": " + longest); }));
}

TEST_F(QuickJoinLobbyTest, ExplainsOnceWhyTheTableWasLeft) {
  openLobby();
  const std::pair<int, std::string_view> cases[] = {{0, "c_m2002_2"}, {1, "c_m2002_3"},  {2, "c_m2002_4"},
                                                    {6, "c_m2002_6"}, {10, "c_m2002_6"}, {20, ""},
                                                    {18, ""},         {-2, ""},          {-3, ""}};
  for (const auto& [reason, key] : cases) {
    SCOPED_TRACE(reason);
    returnFromTable(reason);
    // Coming back asks for fresh data with the same three packets, whatever the reason was.
    EXPECT_THAT(takePackets(), ElementsAre(SentPacket{1015, ""}, SentPacket{1006, hex("00")}, SentPacket{1111, ""}));
    EXPECT_EQ(dialogText(), key.empty() ? "" : textOf(key));
    // The reason is reset once it has been handled, so the next return does not explain it again.
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kNoReason);
    closePopups();
    EXPECT_TRUE(isInLobby());
  }
}

TEST_F(QuickJoinLobbyTest, GivesUpTheConnectionForAGraveReason) {
  const std::pair<int, std::string_view> cases[] = {
      {-1, "c_m2002_5"}, {4, "c_m2002_5"}, {8, "c_m2005_2"}, {11, "c_m1016"}, {17, "c_m1029"}};
  for (const auto& [reason, key] : cases) {
    SCOPED_TRACE(reason);
    // Every round ends at the login scene, so the lobby has to be entered anew.
    openLobby();
    returnFromTable(reason);
    EXPECT_EQ(dialogText(), textOf(key));
    // The connection is kept while the dialog is open and given up after OK.
    EXPECT_TRUE(SocketEV::getInstance().isConnecting());

    tapOk();
    run(1);
    EXPECT_TRUE(isAtLoginScene());
    EXPECT_FALSE(SocketEV::getInstance().isConnecting());
    EXPECT_EQ(dialogText(), "");
  }
}

TEST_F(QuickJoinLobbyTest, TheBackButtonAsksToLeaveAndWaitsForTheServer) {
  openLobby();
  tapPicture("room/back_icon.png");
  // The tap itself just sends the request to leave; the login scene is awaited afterwards.
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{1000, ""}));
  ASSERT_TRUE(runUntil([&] { return isAtLoginScene(); }));
  EXPECT_FALSE(isBusy());
}

TEST_F(QuickJoinLobbyTest, MakesWayForAPaymentPanelUntilItComesBack) {
  openLobby();
  auto& events = LobbyEvents::getInstance();
  for (const auto& [button, request] :
       {std::pair{"iu_12.png", &events.topUpRequested}, std::pair{"m_232.png", &events.exchangeRequested}}) {
    SCOPED_TRACE(button);
    // Earlier handlers of this event are dropped below, so the count covers this round's button
    // alone.
    int requests = 0;
    *request = {};
    request->connect([&requests](PaymentGuiDelegate&) { ++requests; });

    tapPicture(button);
    // The lobby has already made way, so neither the second tap nor the back button has any
    // effect.
    tapPicture(button);
    run(0.5F);
    tapPicture("room/back_icon.png");
    EXPECT_EQ(requests, 1);
    EXPECT_THAT(takePackets(), IsEmpty());
    EXPECT_FALSE(findPicture("login/box.png") || findPicture("banchoi_avai.png"));

    QuickJoinLobby::findOnTop()->comeBack();
    run(0.5F);
    EXPECT_EQ(findPictures("login/box.png").size(), 2);
    EXPECT_TRUE(findPicture("banchoi_avai.png"));
  }
}

class DailyGiftTest : public LobbyFixture {
 protected:
  void receiveGift(int day) { receive(LobbyCommand::NotiDailyGift, Byte(day), list<Byte>({}), Bool(false)); }
};

TEST_F(DailyGiftTest, IsOfferedOnceAndLeavesOnlyByTheClaim) {
  openLobby();
  receiveGift(3);
  receiveGift(3);
  run(0.45F);
  const auto tiles = findPictures("dg_item_bg_nor.png");
  // After 0.45 seconds the tiles are still arriving one after another, and exactly one has reached
  // its full size.
  EXPECT_EQ(std::ranges::count_if(tiles, [](const auto& tile) { return tile->getScale() == 1; }), 1);

  run(2);
  saveScreen("daily-gift");
  EXPECT_FALSE(findPicture("dailygift/gift.png")->getWorldBox().intersects(findText(UserVO::name)->getWorldBox()));
  // Four plain tiles and the marked one make five; day 3's chip must lie on the marked tile.
  EXPECT_EQ(findPictures("dg_item_bg_nor.png").size(), 4);
  EXPECT_TRUE(
      findPicture("dg_item_bg_rev.png")->containsWorldPoint(findPicture("dg_chip_d3.png")->getWorldBox().center()));

  // Neither a touch outside nor the back button dismisses the gift. The count of one also shows
  // that the second offer was not stacked on the first.
  tap(kOutsidePopups);
  tapPicture("room/back_icon.png");
  EXPECT_EQ(findAll<DailyGift>().size(), 1);
  tapPicture("dg_btnReceive.png");
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{1003, hex("03")}));
  EXPECT_FALSE(find<DailyGift>());
}

TEST_F(DailyGiftTest, ADayOutsideTheStreakMarksNoTile) {
  openLobby();
  for (const int day : {0, 6}) {
    receiveGift(day);
    run(2);
    EXPECT_EQ(findPictures("dg_item_bg_nor.png").size(), 5);
    tapPicture("dg_btnReceive.png");
    // Without a matching tile all five stay plain, yet the claim still returns the day that the
    // server sent.
    EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::ClaimDailyGift, Byte(day))));
  }
}

}  // namespace
}  // namespace cardhall::test
