/*
 * Follows a tap on a game to its lobby, or to the message that says why there is none. The tests
 * prepare the sandbox, SocketEV or RoomVO, let frames pass, and read the result from the screen
 * and from SocketEV's game name and connection state. Server addresses are overridden before
 * finishLoading. Several tests then run on for kPastEveryTimeOut, to show that no late dialog
 * follows an outcome already reported. While a connect hangs, frames are paced by the steady
 * clock, since its limit runs in real time.
 */
#include <chrono>
#include <set>
#include <thread>

#include <fmt/format.h>

#include "com/security/network/SocketEV.h"
#include "core/model/RoomVO.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiPortal.h"
#include "lobby/GameCatalogue.h"
#include "lobby/login/GameList.h"
#include "lobby/login/LoginView.h"
#include "tests/lobby/login/LoginDriver.h"
#include "tests/standins/ScriptedHttpServer.h"
#include "tests/wire/LoopbackServer.h"
#include "ui/widgets/Spinner.h"

namespace cardhall::test {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

// Longer than any busy overlay of the login scene.
constexpr float kPastEveryTimeOut = 11;

using Clock = std::chrono::steady_clock;

// Signed in, with Sam's server one that never answers.
struct PickerBeforeASilentServer {
  PickerBeforeASilentServer() {
    app.sandbox().setConfig({"info", "server", "Samloc"}, fmt::format("127.0.0.1:0:{}", server.listener.port));
    app.finishLoading();
    app.signInAsGuest();
  }

  // While the connect waits, frames come at the pace of real time, and each is given the time since the last, as in
  // the window: the connect's limit and the overlay's are then on one clock.
  void runWhileConnecting(const std::function<void(int frame)>& eachFrame = {}) {
    auto last = Clock::now();
    // The frame count is bounded so that a connect that never ends makes the test fail instead of
    // hang.
    for (int frame = 0; SocketEV::getInstance().isConnectPending() && frame < kMostFrames; ++frame) {
      std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
      const auto now = Clock::now();
      app.runFrame(std::chrono::duration<float>(now - std::exchange(last, now)).count());
      // The frame just run may have ended the connect, so the callback can be called once when
      // nothing is pending and has to check that itself.
      if (eachFrame) eachFrame(frame);
    }
  }

  static constexpr int kMostFrames = 1000;
  // Declared before the app, so the port is known when the constructor body writes the config, and
  // the listener is destroyed only after the app that connects to it.
  const UnreachableServer server;
  LoginDriver app{{.start = StartAt::Preloader}};
};

// Adds up the rotation of the spinner's parts, so whichever part turns changes the sum. Without a
// spinner the result is 0.
float wheelTurn(const LoginDriver& app) {
  const auto spinner = app.find<Spinner>();
  float turn = 0;
  for (const auto& part : spinner ? spinner->getChildren() : std::vector<Ref<Node>>{}) turn += part->getRotation();
  return turn;
}

void expectEveryGameOnScreen(LoginDriver& app) {
  for (const GameEntry& game : GameCatalogue::games) EXPECT_TRUE(app.findPicture(game.icon)) << game.id;
}

TEST(Picker, OffersEveryGameOnOnePage) {
  LoginDriver app;
  app.run(6);
  expectEveryGameOnScreen(app);
  app.saveScreen("picker");
}

TEST(Picker, FitsATallWindow) {
  LoginDriver app({.window = {1280, 960}});
  app.run(6);
  expectEveryGameOnScreen(app);
  app.saveScreen("picker-1280x960");
}

TEST(Picker, NeedsALogin) {
  LoginDriver app({.start = StartAt::LoginForm});
  app.tapGame(game_id::kSam);
  app.acknowledge("c_m45");
  // The refusal has to come before any connection is opened, not from a server.
  EXPECT_EQ(app.sandbox().traffic().connections, 0);
}

TEST(Picker, SaysWhyAGameCannotBeEnteredAndWaitsForNothing) {
  LoginDriver app({.start = StartAt::Preloader});
  app.sandbox().setConfig({"info", "server", "BaCay"}, "");
  app.sandbox().setConfig({"info", "server", "Binh"}, "__:0:0");
  app.sandbox().setConfig({"info", "server", "Lieng"}, "__");
  app.sandbox().setConfig({"info", "server", "Poker"}, "127.0.0.1:0:1");
  app.finishLoading();
  app.signInAsGuest();

  // The "__" host gives t_m43 with or without numbers after it. Tala has no override above and is
  // refused with c_m122. Poker's address is well formed, but nothing is expected to answer there.
  for (const auto& [gameId, textKey] : std::vector<std::pair<std::string, std::string>>{
           {"BaCay", "t_m44"}, {"Binh", "t_m43"}, {"Lieng", "t_m43"}, {"Tala", "c_m122"}, {"Poker", "t_m44"}}) {
    SCOPED_TRACE(gameId);
    GameList::connectToGame(gameId);
    // One frame must be enough for the reason to appear, with no busy overlay.
    app.runFrame();
    EXPECT_TRUE(app.showsText(textOf(textKey)));
    EXPECT_FALSE(app.isBusy());
    // Time for a late dialog to come up; the check after the loop would find it.
    app.run(kPastEveryTimeOut);
  }
  EXPECT_EQ(app.dialogText(), "");
  EXPECT_FALSE(SocketEV::getInstance().isDoConnection());
}

TEST(Picker, GoesToTheInterruptedGameWhateverIsTapped) {
  LoginDriver app;
  // Set before the tap, because it decides where the tap leads: Lieng is chosen, yet the
  // connection is for Sam.
  SocketEV::getInstance().interruptedGame = game_id::kSam;
  app.enterLobby(game_id::kLieng);
  EXPECT_EQ(SocketEV::getInstance().gameName, game_id::kSam);
}

TEST(Picker, OffersToReturnToAnInterruptedTable) {
  LoginDriver app;
  // Imitates the loss of a table: the reason and the game are set first, as returnFromServer is
  // called on that state. Closing the c_m2005 dialog then starts the way back to the game.
  const auto loseTable = [&] {
    RoomVO::outRoomReason = RoomVO::kConnectionLost;
    SocketEV::getInstance().interruptedGame = game_id::kTienLenTT;
    LoginView::returnFromServer();
    app.acknowledge("c_m2005");
  };
  app.enterLobby(game_id::kSam);

  // A retry that fails says so once, and no time-out follows.
  app.sandbox().setRefusingConnections(true);
  loseTable();
  app.acknowledge("c_m1015");
  app.run(kPastEveryTimeOut);
  EXPECT_EQ(app.dialogText(), "");

  app.sandbox().setRefusingConnections(false);
  loseTable();
  app.waitFor("the lobby", [&] { return app.isInLobby(); });
  // The game is the interrupted one, not Sam, whose lobby was entered first. The single
  // DeviceLogin call below shows that neither retry signed the player in again.
  EXPECT_EQ(SocketEV::getInstance().gameName, game_id::kTienLenTT);
  EXPECT_THAT(app.hostCalls(HostFunction::DeviceLogin), SizeIs(1));
}

TEST(Picker, ExplainsAKickDuringTheHandshakeAtOnce) {
  LoginDriver app;
  constexpr int kGameConfig = 1004;
  // With this message ignored the handshake cannot finish, so the kick half a second later falls
  // in the middle of it.
  app.sandbox().setIgnored(kGameConfig);
  app.tapGame(game_id::kSam);
  app.run(0.5F);
  app.sandbox().kick(1);
  app.acknowledge("c_m1024");
  // The reason is used up once explained; left in place, it could be taken for the reason of a
  // later return.
  EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kNoReason);

  app.sandbox().setIgnored(kGameConfig, false);
  app.enterLobby(game_id::kSam);
  app.run(kPastEveryTimeOut);
  EXPECT_EQ(app.dialogText(), "");
}

TEST(Picker, ConnectsToTheGameThatTheLoginAnswerNames) {
  LoginDriver app({.start = StartAt::LoginForm});
  // The login answer is scripted, but its token belongs to a real sandbox account, so that the
  // game server accepts it afterwards.
  const std::string token = app.sandbox().createAccount("lan").token;
  ScriptedHttpServer portal;
  ApiPortal::domain = portal.host();
  // The raw string stops inside the token's quotes, and the last piece closes them and the three
  // open braces. No game is tapped in this test: the cid "Binh" alone must lead to kMauBinh.
  portal.reply("/mapi/authen", R"({"ec":0,"da":{"user_info":{"cid":"Binh"},"session":{"token":")" + token + "\"}}}");

  app.logIn("lan", "secret");
  app.waitFor("the lobby", [&] { return app.isInLobby(); });
  EXPECT_EQ(SocketEV::getInstance().gameName, game_id::kMauBinh);
}

TEST(Picker, KeepsDrawingWhileAServerDoesNotAnswerAndThenSaysSo) {
  PickerBeforeASilentServer picker;
  LoginDriver& app = picker.app;
  app.tapGame(game_id::kSam);
  const auto start = Clock::now();
  std::set<float> turns;
  std::set<std::string> dialogsBeforeTheEnd;
  picker.runWhileConnecting([&](int frame) {
    const bool isPending = SocketEV::getInstance().isConnectPending();
    EXPECT_TRUE(app.isBusy() || !isPending);
    // A dialog seen while the connect is pending would mean that the overlay's time-out came
    // first. The texts are collected so that the check below can show them.
    if (isPending && !app.dialogText().empty()) dialogsBeforeTheEnd.insert(app.dialogText());
    turns.insert(wheelTurn(app));
    // A tap on another game while the overlay is up; the game name must still be Sam at the end.
    if (frame == 30) app.tapGame(game_id::kLieng);
    if (frame == 60) app.saveScreen("picker-waiting-for-a-server");
  });
  // The clock is read just after the tap, so the measured time may fall slightly short of the
  // limit; 100 ms are allowed for that.
  EXPECT_GE(Clock::now() - start, kConnectTimeLimit - std::chrono::milliseconds(100));
  // A wheel that stood still would add the same sum in each frame and leave a single value in the
  // set.
  EXPECT_GT(turns.size(), 60U) << "the wheel turned while the connect waited";
  EXPECT_EQ(SocketEV::getInstance().gameName, game_id::kSam) << "the overlay took the tap";

  EXPECT_TRUE(app.showsDialog("c_m1015", 0.1F));
  EXPECT_THAT(dialogsBeforeTheEnd, IsEmpty()) << "the overlay gave up before the connect";
  app.saveScreen("picker-server-does-not-answer");
  EXPECT_FALSE(app.isBusy());
  app.tapOk();
  app.run(kPastEveryTimeOut);
  EXPECT_EQ(app.dialogText(), "");
}

TEST(Picker, ALogoutDropsTheConnectThatWaits) {
  PickerBeforeASilentServer picker;
  LoginDriver& app = picker.app;
  app.tapGame(game_id::kSam);
  app.run(0.5F);
  // Without a pending connect the logout would have nothing to drop and the checks below would
  // prove nothing.
  ASSERT_TRUE(SocketEV::getInstance().isConnectPending());
  UserVO::logout();
  app.runFrame();
  EXPECT_FALSE(SocketEV::getInstance().isConnectPending());
  EXPECT_FALSE(app.isBusy());

  // Past the attempt's own end.
  const auto end = Clock::now() + kConnectTimeLimit + std::chrono::milliseconds(500);
  // Frames go on in real time until half a second after the limit, so a result of the dropped
  // attempt would have had its chance to raise a dialog or set a reason.
  while (Clock::now() < end) {
    app.runFrame();
    std::this_thread::sleep_for(std::chrono::duration<float>(kFrame));
  }
  EXPECT_EQ(app.dialogText(), "");
  EXPECT_TRUE(app.showsLoginForm());
  EXPECT_FALSE(SocketEV::getInstance().isConnecting());
  EXPECT_EQ(RoomVO::outRoomReason, RoomVO::kNoReason);
}

}  // namespace
}  // namespace cardhall::test
