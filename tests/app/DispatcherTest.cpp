// The lobby's dispatcher, against packets written by hand.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "com/security/network/SocketEV.h"
#include "core/model/BetConfigVO.h"
#include "core/model/UserVO.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "lobby/LobbyMessages.h"
#include "lobby/SocketListener.h"
#include "lobby/profile/ProfileView.h"
#include "lobby/quickjoin/DailyGift.h"
#include "lobby/rooms/MakeRoom.h"
#include "lobby/rooms/RoomView.h"
#include "tests/app/BareTable.h"
#include "tests/support/TableDriver.h"
#include "tests/wire/ConnectNow.h"
#include "ui/Kit.h"
#include "ui/dialogs/Gift.h"
#include "ui/shell/SceneCommon.h"
#include "ui/table/GameProfile.h"

namespace cardhall::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The tests rely on the order and number of the channels: two, with "Low" at index 0, which is the
// one that the room browser refreshes and selects again after a refusal.
constexpr char kTwoChannels[] = R"({"Channel": {"maxChannel": 2,
    "0": {"name": "Low", "minGold": 0, "maxGold": 5000, "bets": [100, 200]},
    "1": {"name": "High", "minGold": 5000, "maxGold": 9000, "bets": [1000]}}, "chankenh": {"0": [0, 1]}})";

// Puts the client in the lobby with a listener that does no more than open a table. A test hands
// it packets through receive or receiveFrame, then looks at the scene, the dialogs and the packets
// that the client sent in return.
class Dispatcher : public ::testing::Test, public TableDriver {
 protected:
  explicit Dispatcher(std::string gameId = game_id::kTienLenTT)
      : TableDriver(std::move(gameId), makeListener<BareTableListener>) {}

  // A new connection from the login scene, under its handshake's overlay, before the server has said anything.
  void connectAfresh(std::string gameId = game_id::kSam) {
    Director::getInstance().popToRootScene();
    runFrame();
    // Drops what the previous connection sent, so that the next takeBytes or takePackets holds
    // this handshake alone.
    takeBytes();
    auto& transport = SocketEV::getInstance();
    transport.gameName = std::move(gameId);
    transport.setListener(make<SocketListener>(WaitingScreen::startWaitingForServer(5), 5), make<BareTableListener>());
    connectNow("127.0.0.1", 1);
  }

  void sitDown() { join(serverPacket(TableCommand::JoinRoomSuccess)); }

  void openRoomBrowser() {
    // The channels come first, since the browser is built from them. The packets that opening it
    // sends are thrown away at the end, leaving a test with only those it causes itself.
    receive(LobbyCommand::GetGameConfig, String(kTwoChannels));
    Director::getInstance().pushScene(RoomView::scene());
    runFrame();
    takePackets();
  }

  // The dialog that an awaited answer leads to, which is then closed; "" for none.
  std::string answerWith(const CPacket& packet) {
    // The wait is for the very command that the packet carries, so the answer must end the
    // overlay, whether or not a dialog follows. Clearing the dialogs keeps one answer's text from
    // being taken for the next one's.
    WaitingScreen::startWaitingFor(5, packet.commandId);
    receive(packet);
    EXPECT_FALSE(isBusy());
    std::string text = dialogText();
    DialogManager::getIns().clearAllDialog();
    return text;
  }

  // Also true once the connection is up, in spite of the name of the call: the tests expect it in
  // the lobby too.
  static bool isConnected() { return SocketEV::getInstance().isConnecting(); }
};

TEST_F(Dispatcher, ShakesHandsByteForByte) {
  // Starts from a name and an avatar that differ from those expected after the login, so the last
  // checks of the player cannot pass on old values.
  UserDefault::getInstance().setStringForKey("kUserName", "");
  UserDefault::getInstance().setIntegerForKey("kAvatarID", 5);
  connectAfresh();
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 00 00 00");

  receiveFrame(hex("80 00 08 00 00 00 00 00 02 68 69"));
  // The first answer makes the client send its login, and the overlay stays. Only the login's own
  // answer ends it, and that answer sends off two requests together.
  EXPECT_EQ(toHex(takeBytes()), "90 00 0A 01 00 01 00 05 74 6F 6B 65 6E");
  EXPECT_TRUE(isBusy());

  receiveFrame(hex("80 00 04 01 00 01 00"));
  EXPECT_EQ(toHex(takeBytes()), "90 00 09 01 03 E9 00 00 00 00 00 05 90 00 03 01 03 EC");
  EXPECT_FALSE(isBusy());

  receiveFrame(
      frameOf(hex("01 03 E9 00  07 08 09  00 01 75  00 00 00 2A  00 02 41 6E  00 00 00 01 00 00 00 02"
                  "00 00 00 00 00 00 00 03  00 00 00 00 00 00 00 04  FF FF FF FF  FF FF FF FF  00 02 69 70"
                  "01  00 00 00 09  00 00 00 05  00 00 00 06")));
  EXPECT_EQ(std::tie(UserVO::avatarURL, UserVO::userId, UserVO::name), std::tuple("u", 42, "An"));
  // Gold takes 64 bits: a high half of 1 and a low half of 2 make 0x1'0000'0002, which a 32-bit
  // read would cut down to 2.
  EXPECT_EQ(std::tie(UserVO::gold, UserVO::coin, UserVO::exp), std::tuple(0x1'0000'0002, 3, 4));
  EXPECT_EQ(std::tie(UserVO::winCount, UserVO::loseCount), std::tuple(5, 6));
  EXPECT_EQ(std::tuple(UserVO::getUserName2(), UserVO::getAvatarId()), std::tuple("An", 1));

  receive(LobbyCommand::GetGameConfig, String(kTwoChannels));
  // It is the configuration that opens the lobby, and three more requests go out with it. A second
  // configuration replaces the channels, here with none, but must keep the scene that is already
  // there.
  EXPECT_TRUE(isInLobby());
  EXPECT_EQ(RoomVO::channels.size(), 2U);
  EXPECT_EQ(toHex(takeBytes()), "90 00 03 01 03 F7 90 00 04 01 03 EE 00 90 00 03 01 04 57");

  const Scene* lobby = &scene();
  receive(LobbyCommand::GetGameConfig, String("{}"));
  EXPECT_EQ(&scene(), lobby);
  EXPECT_THAT(RoomVO::channels, IsEmpty());
}

TEST_F(Dispatcher, LeavesTheMiniGameItsLoginItsCommandsAndItsLoss) {
  std::vector<int> heard;
  MiniGameEvents::getInstance().loggedIn.connect(this, [&heard] { heard.push_back(1); });
  MiniGameEvents::getInstance().packetReceived.connect(this, [&](const CPacket& in) { heard.push_back(in.commandId); });
  connectAfresh(game_id::kMiniGame);
  takePackets();

  // Tests both edges of the mini game's range: 8500 and 8599 are passed on, while 8499 and 8600
  // are not. Command 1 is the login, which arrives through its own signal.
  for (const int command : {1, 8499, 8500, 8599, 8600}) receive(command);
  EXPECT_THAT(heard, ElementsAre(1, 8500, 8599));
  // On its own server the mini game asks for its roll in place of the lobby's configuration.
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::GetPlayerInfo, String(kUserName), Int(1)), sent(8502)));

  cut();
  EXPECT_EQ(BareTableListener::lossesHeard, 1);
}

TEST_F(Dispatcher, ExplainsARefusedLoginAndHangsUp) {
  // Error 255 stands for a code without a text of its own and gets the same dialog as 3. The
  // reason must be cleared afterwards, or it would explain the next return to the login scene as
  // well.
  for (const auto& [error, key] : {std::pair(2, "c_m1013"), {3, "c_m1014"}, {255, "c_m1014"}}) {
    connectAfresh();
    EXPECT_EQ(answerWith(serverError(LobbyCommand::Login, error)), textOf(key));
    EXPECT_FALSE(isConnected());
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kNoReason);
  }
}

TEST_F(Dispatcher, TakesEveryRoadOffATableTheSameWay) {
  struct Road {
    const char* name;
    Callback take;
    bool staysConnected;
    const char* dialog;
  };
  // A null dialog means that none may appear. Only the first road keeps the connection and ends in
  // the lobby; the others end at the login scene.
  const Road roads[] = {
      {"left", [this] { receiveFrame(hex("80 00 04 01 0B C1 00")); }, true, nullptr},
      {"kicked", [this] { receiveFrame(hex("80 00 04 01 00 25 03")); }, false, "c_m1026"},
      {"kicked for an unknown reason", [this] { receive(serverError(LobbyCommand::Kick, 7)); }, false, nullptr},
      {"closed", [this] { receiveFrame(hex("80 00 04 01 0C 81 00")); }, false, nullptr},
      {"lost", [this] { cut(); }, false, "c_m2005"},
      {"logged out", UserVO::logout, false, nullptr},
  };
  for (const Road& road : roads) {
    // At 0 seconds the table's slide-in has had no time to run, so leaving must also work in the
    // middle of the entrance. Each round reconnects first, because most roads hang up.
    for (const float seated : {0.F, 1.F}) {
      SCOPED_TRACE(testing::Message() << road.name << " after " << seated << " s");
      reconnect();
      receive(TableCommand::JoinRoomSuccess);
      run(seated);
      // The handle does not keep the table alive: it must turn empty once the table is gone, which
      // shows that the node was destroyed and not just hidden.
      const Handle<Node> table = TableSlot::getInstance().getView();
      ASSERT_TRUE(table && holdsWakeLock());

      road.take();
      run(0.1F);
      EXPECT_FALSE(table || TableSlot::getInstance().isOpen() || holdsWakeLock());
      EXPECT_TRUE(road.staysConnected ? isInLobby() : isAtLoginScene());
      EXPECT_EQ(isConnected(), road.staysConnected);
      EXPECT_EQ(dialogText(), road.dialog ? textOf(road.dialog) : "");
      EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kNoReason);
    }
  }
}

TEST_F(Dispatcher, StaysInTheLobbyWhenToldToLeaveATableThatIsNotThere) {
  // There is no table to close, and the packet must not be taken as a reason to leave the lobby or
  // hang up.
  receive(LobbyCommand::LeftTable);
  EXPECT_TRUE(isInLobby() && isConnected());
}

TEST_F(Dispatcher, RemembersWhichGameALossInterrupted) {
  sitDown();
  cut();
  EXPECT_EQ(SocketEV::getInstance().interruptedGame, game_id::kTienLenTT);

  reconnect();
  // Both values are set by hand before the loss. As a reason is already recorded, the loss must
  // empty the interrupted game and show that reason's dialog in place of the one for a lost
  // connection.
  SocketEV::getInstance().interruptedGame = game_id::kSam;
  RoomVO::outRoomReason = RoomVO::kFirstServerKick + 1;
  cut();
  EXPECT_EQ(SocketEV::getInstance().interruptedGame, "");
  EXPECT_TRUE(showsDialog("c_m1024")) << "A reason that was recorded before the loss stands.";
}

TEST_F(Dispatcher, ExplainsAtOnceWhatEndsAHandshake) {
  // The same events read differently here than at a table: a close by the server, silent there,
  // now has a dialog, and a loss shows c_m1015 where a table's loss shows c_m2005.
  const std::pair<Callback, const char*> endings[] = {
      {[this] { receive(serverError(LobbyCommand::Kick, 0)); }, "c_m1016"},
      {[this] { receive(LobbyCommand::CloseConnection); }, "c_m3021"},
      {[this] { cut(); }, "c_m1015"},
  };
  for (const auto& [end, key] : endings) {
    connectAfresh();
    end();
    EXPECT_TRUE(showsDialog(key)) << key;
    EXPECT_FALSE(isBusy() || isConnected());
    EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kNoReason);
  }
}

TEST_F(Dispatcher, ExplainsWhyATableWasRefused) {
  const auto expectDialogs = [this](LobbyCommand command, const std::vector<const char*>& keyByCode) {
    // A key's position in the list is the code that is sent, and a null key means no dialog. The
    // code has already moved on when the message is printed, hence the code - 1.
    for (int code = 0; const char* key : keyByCode) {
      const CPacket answer = serverPacket(command, Byte(code++), Long(0));
      EXPECT_EQ(answerWith(answer), key ? ConfigLoader::CFS(key, 10) : "") << answer.commandId << ": " << code - 1;
    }
  };
  expectDialogs(LobbyCommand::CreateTable, {nullptr, "c_m3017", "c_m3017", "c_m3016", "c_m3015", "c_m1023", "c_m1022",
                                            "c_m1022", "c_m1021", nullptr});
  expectDialogs(LobbyCommand::QuickPlayResult, {nullptr, "c_m1011", nullptr, nullptr});
  EXPECT_THAT(takePackets(), IsEmpty());
  // Unlike the two answers above, code 0 has a dialog here. Each of the ten codes also asks for
  // the tables again, even 5, which stays silent as long as the room browser is not open.
  expectDialogs(LobbyCommand::JoinRoomResult, {"c_m1999", "c_m1002", "c_m1003", "c_m1004", "c_m1005", nullptr,
                                               "c_m1007", "c_m1008", "c_m1009", "c_m1010"});
  EXPECT_EQ(takePackets(), std::vector(10, sent(LobbyCommand::RefreshTable)));

  receiveFrame(hex("80 00 0D 01 07 D4 00 04 00 00 00 00 00 00 00 07"));
  // The number in the text is ten less the one in the packet: 0 gave 10 in the list above, and 7
  // gives 3.
  EXPECT_EQ(dialogText(), ConfigLoader::CFS("c_m3015", 3));
}

TEST_F(Dispatcher, FeedsTheRoomBrowser) {
  openRoomBrowser();
  receive(LobbyCommand::SelectChannel);
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::RefreshTable)));

  // Two tables, with three seat counts and only one mode.
  receiveFrame(
      frameOf(hex("01 07 D8 00  00 02 00 00 00 07 00 00 00 08  00 02 09 09  00 02 03 01  00 03 04 06 09  00 01 02"
                  "00 02 00 03 56 75 69 00 01 42  00 02 00 00 00 00 00 00 00 64 00 00 00 00 00 00 00 C8"
                  "00 00  00 00")));
  // The lists are matched by position and may differ in length. Table 8 is second, so it takes 6
  // seats and the third count goes unused; there is no second mode, so its mode is 0.
  std::vector<std::string> rows;
  for (const st_Table& row : RoomVO::channels[0].tables) {
    rows.push_back(
        fmt::format("{} {}/{} {} {} {}", row.id, row.playerCount, row.seatCount, row.mode, row.name, row.stake));
  }
  EXPECT_THAT(rows, ::testing::UnorderedElementsAre("7 3/4 2 Vui 100", "8 1/6 0 B 200"));
  EXPECT_TRUE(showsText("Vui"));

  receive(LobbyCommand::JoinRoomResult, Byte(5));
  EXPECT_EQ(dialogText(), RoomView::getChannelRefusal(0));
  // Drops the refresh that the refusal itself has sent, so the one expected after the tap can only
  // come from closing the dialog.
  takePackets();
  tapOk();
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::RefreshTable))) << "The first channel is selected again.";

  // The same code shows no dialog when the browser is not open; here it leads to the form for a
  // new table.
  receive(LobbyCommand::QuickPlayResult, Byte(2), Byte(0));
  EXPECT_TRUE(find<MakeRoom>());
}

// A card top-up waits while the server answers the lobby's other requests, and sends the Tai Xiu board's notices: none
// of them ends its overlay.
TEST_F(Dispatcher, EndsOnlyTheOverlayOfTheRequestAnswered) {
  openRoomBrowser();
  // None of these answers carries the command that is waited for. The empty answer for the tables
  // is 18 zero bytes because it holds nine lists, each with a count of two bytes.
  const std::pair<const char*, Callback> others[] = {
      {"channel", [this] { receive(LobbyCommand::SelectChannel); }},
      {"tables", [this] { receive(LobbyCommand::RefreshTable, Raw(std::string(18, '\0'))); }},
      {"new table", [this] { receive(LobbyCommand::CreateTable, Byte(1), Long(0)); }},
      {"quick play", [this] { receive(LobbyCommand::QuickPlayResult, Byte(1), Byte(0)); }},
      {"join", [this] { receive(LobbyCommand::JoinRoomResult, Byte(1)); }},
      {"exchange", [this] { receive(LobbyCommand::ChangeAward, String("sent"), Long(kGold)); }},
      {"roll",
       [this] {
         receiveFrame(
             frameOf(hex("01 21 36 00  00 00 00 01  00 00 00 01  00 00  00 00  00 00"
                         "00 00 00 1E  00 00  00 00 00 00  00 00")));
       }},
  };
  for (const auto& [name, answer] : others) {
    WaitingScreen::startWaitingFor(5, LobbyCommand::PayCard);
    answer();
    EXPECT_TRUE(isBusy()) << name;
    DialogManager::getIns().clearAllDialog();
    run(0.1F);
  }

  // The mini game's own connection has no overlay of its own for its login to end.
  auto& transport = SocketEV::getInstance();
  // This listener is made without an overlay, so its login must leave alone whatever overlay is on
  // screen.
  transport.setListener(make<SocketListener>(), make<BareTableListener>());
  transport.gameName = game_id::kMiniGame;
  connectNow("127.0.0.1", 1);
  WaitingScreen::startWaitingFor(5, LobbyCommand::PayCard);
  receive(LobbyCommand::Login);
  EXPECT_TRUE(isBusy()) << "login";
}

// Every way off the server back to the picker ends what waits on the game server, and leaves the web portal's wait
// (a login, a payment, a reward's claim) for its own answer.
TEST_F(Dispatcher, AWayBackToThePickerEndsOnlyTheWaitsOnTheServer) {
  const std::pair<const char*, Callback> roads[] = {
      {"kicked", [this] { receive(serverError(LobbyCommand::Kick, 0)); }},
      {"closed", [this] { receiveFrame(hex("80 00 04 01 0C 81 00")); }},
      {"lost", [this] { cut(); }},
  };
  for (const auto& [name, road] : roads) {
    // A wait started without a command is the portal's, and must outlast the road; one started for
    // a command is the game server's, and must end with it. The surviving overlay is then stopped
    // by hand, so it cannot reach the next round.
    for (const bool isPortals : {true, false}) {
      connectAfresh();
      if (isPortals) {
        WaitingScreen::startWaitingScreen(5);
      } else {
        WaitingScreen::startWaitingFor(5, LobbyCommand::PayCard);
      }
      road();
      run(0.1F);
      EXPECT_EQ(isBusy(), isPortals) << name;
      WaitingScreen::stopWaitingScreen();
      DialogManager::getIns().clearAllDialog();
      run(0.1F);
    }
  }
}

TEST_F(Dispatcher, GivesSupportAndStartUpGiftsOnlyInTheRoomBrowser) {
  receive(LobbyCommand::SupportGift, Int(1), Int(0));
  receive(LobbyCommand::StartUpGift);
  EXPECT_FALSE(find<Gift>());

  openRoomBrowser();
  // Just one: the support gift that came before the browser was open is not kept, while the
  // start-up gift is. Of the two support gifts that follow, the one whose first number is 0 shows
  // nothing.
  EXPECT_EQ(findAll<Gift>().size(), 1U) << "The start-up gift has waited.";
  receive(LobbyCommand::SupportGift, Int(0), Int(0));
  EXPECT_EQ(findAll<Gift>().size(), 1U);
  receive(LobbyCommand::SupportGift, Int(1), Int(36));
  EXPECT_EQ(findAll<Gift>().size(), 2U);
  // The second number is shown plus one: 36 becomes 37.
  EXPECT_TRUE(showsText("37"));
}

TEST_F(Dispatcher, OffersTheDailyGiftOnceAndNeverAtATable) {
  // Differs from the frame below only in its last byte: 0 makes it an offer, 1 says that the gift
  // has been received.
  const std::string offer = hex("80 00 0A 01 03 EA 00 02 00 02 05 0A 00");
  receiveFrame(hex("80 00 0A 01 03 EA 00 02 00 02 05 0A 01"));
  EXPECT_FALSE(find<DailyGift>());

  sitDown();
  receiveFrame(offer);
  receive(LobbyCommand::LeftTable);
  // An offer that arrives at a table is neither shown later nor marked as received, so the next
  // one in the lobby still opens. Two offers in a row must open a single dialog.
  EXPECT_FALSE(find<DailyGift>() || UserVO::dailyGift->isReceived);

  receiveFrame(offer);
  receiveFrame(offer);
  EXPECT_EQ(findAll<DailyGift>().size(), 1U);
  EXPECT_EQ(UserVO::dailyGift->day, 2);

  // This server's offer ends with the day, whatever follows.
  reconnect();
  // The game's name decides how the frame is read: with the last byte at 1, which opened nothing
  // above, this game still shows its gift.
  SocketEV::getInstance().gameName = game_id::kTienLenDL;
  receiveFrame(hex("80 00 0A 01 03 EA 00 02 00 02 05 0A 01"));
  EXPECT_TRUE(find<DailyGift>());
}

TEST_F(Dispatcher, KeepsTheGoldOnScreenUpToDate) {
  const auto score = [](int userId, Gold gold) {
    return serverPacket(LobbyCommand::UpdateUserScore, Int(userId), Byte(0), Long(gold), Long(1), Long(2), Int(8),
                        Int(9));
  };
  const auto showings = [this](Gold gold) {
    run(3);
    return std::ranges::count_if(
        texts(), [gold](const std::string& text) { return text.find(StringUtil::formatNumber(gold)) != text.npos; });
  };
  SceneCommon::getCurrent()->getPopupLayer().addChild(ProfileView::create())->show();

  // Another player's score must not touch the gold of the one who is logged in.
  receive(score(kUserId + 1, 111));
  EXPECT_EQ(UserVO::gold, kGold);
  receive(score(kUserId, 222));
  EXPECT_EQ(showings(222), 2) << "In the header and on the card.";
  EXPECT_EQ(std::tie(UserVO::winCount, UserVO::loseCount), std::tuple(8, 9));

  // The server's text is shown as it stands, so a %s in it must not be treated as a format. With
  // an error, the 333 in the packet is ignored and the gold stays at 222.
  EXPECT_EQ(answerWith(serverError(LobbyCommand::PayCard, 1, Int(0), String("100%s no"), Long(333))), "100%s no");
  EXPECT_EQ(UserVO::gold, 222);
  EXPECT_EQ(answerWith(serverPacket(LobbyCommand::PayCard, Int(0), String("paid"), Long(444))), "paid");
  EXPECT_EQ(showings(444), 1);
  EXPECT_EQ(answerWith(serverPacket(LobbyCommand::ChangeAward, String("sent"), Long(555))), "sent");
  EXPECT_EQ(showings(555), 1);

  // Another player's score does reach the seat that shows them: user 77's chips become 666.
  const auto seat = show(GameProfile::create());
  seat->setPlayer({.userId = 77});
  receiveFrame(hex("80 00 15 01 03 FC 00 00 00 00 4D 02 00 00 00 00 00 00 02 9A 00 00 00 00"));
  EXPECT_EQ(seat->getChip(), 666);
}

TEST_F(Dispatcher, FillsTheLobbyUnlessATableCoversIt) {
  const auto say = [this](const char* name) {
    receive(LobbyCommand::UpdateTopUser, list<Raw>({group(Int(5), String(name), Long(900))}));
    receive(LobbyCommand::ChatAll, String("Ba"), String(std::string(name) + " says"));
  };
  say("Minh");
  receive(LobbyCommand::GetBetConfig, String(R"({"bets": [500, 2000], "status": [1, 0]})"), String("{}"));
  run(0.5F);
  // Both stakes are listed although their status differs, and 2000 is shortened to 2K while 500 is
  // written out.
  EXPECT_TRUE(findText("Minh") && showsText("Minh says") && findText("500") && findText("2K"));

  receive(TableCommand::JoinRoomSuccess);
  say("Hoa");
  // What arrived while the table covered the lobby is not made up for afterwards, so neither the
  // ranking nor the chat may mention Hoa.
  receive(LobbyCommand::LeftTable);
  run(0.5F);
  EXPECT_FALSE(showsText("Hoa"));
}

}  // namespace
}  // namespace cardhall::test
