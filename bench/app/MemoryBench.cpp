// The peak memory of the client after it has shown every screen that the sandbox serves, and a Phom and a Chan table
// that scripted servers fill, above that of a bare GL window. The client shares its process with the sandbox and the
// driver here, so the figure is an upper bound.
#include <fstream>
#include <string>

#include <sys/resource.h>

#include "bench/Bench.h"
#include "bench/games/ScriptedTables.h"
#include "core/portal/ApiRank.h"
#include "engine/scene/Director.h"
#include "games/phom_chan/chan/view/ChanView.h"
#include "games/phom_chan/phom/SocketListenerTL.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "lobby/rank/RankView.h"
#include "lobby/rooms/RoomView.h"
#include "tests/games/chan/ChanScript.h"
#include "tests/support/AppDriver.h"
#include "tests/support/Process.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall::bench {
namespace {

constexpr double kKibPerMib = 1024;

// Of this process so far, from the kernel's own account.
double peakOfThisProcess() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / kKibPerMib;
  }
  return 0;
}

// Of the children that have been waited for, which is the bare window alone when it runs first.
double peakOfChildren() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_maxrss) / kKibPerMib;
}

void visitPanels(test::AppDriver& app) {
  for (const char* panel : {"login/iu_12.png", "login/m_232.png"}) {
    app.tapPicture(panel);
    app.run(1.5F);
    app.tapPicture("room/back_icon.png");
    app.run(0.5F);
  }
  app.tapPicture("login/button_mail.png");
  app.run(1.5F);
  app.closePopups();
  app.tapPicture("login/button_menu.png");
  app.tapText(test::textOf("t_m36"));
  app.run(1.5F);
  app.closePopups();
}

void visitLobby(test::AppDriver& app, std::string_view gameId) {
  app.enterLobby(gameId);
  app.run(1);
  app.tapPicture("login_bg_ava.png");
  app.run(1.2F);
  app.closePopups();
  app.show(RankView::create())->show();
  ApiRank::onHttpRequestCompleted({.isSucceed = true, .body = R"([{"uId":1,"name":"Hùng","gold":1000}])"});
  app.run(1.2F);
  app.closePopups();
  Director::getInstance().pushScene(RoomView::scene());
  app.run(1.5F);
  Director::getInstance().popScene();
  app.run(0.5F);
}

// Sits down at a table of the game, and comes back to the picker once the game there is over.
bool visitTable(test::AppDriver& app, std::string_view gameId) {
  app.enterLobby(gameId);
  app.sitDown();
  app.run(3);
  app.pressBack();
  if (!app.runUntil([&app] { return app.isInLobby(); }, 120)) return false;
  app.closePopups();
  app.tapPicture("room/back_icon.png");
  return app.runUntil([&app] { return !app.isInLobby(); });
}

// The games that no lobby opens, each on a connection of its own to a scripted server, and each drawn once, as the
// last sandbox screen is, so that their textures count too. The sandbox's connection is closed first, so these come
// last.
bool visitScriptedTables(test::AppDriver& app) {
  app.connectScripted(game_id::kPhom, test::makeListener<SocketListenerTL>);
  test::phom::playWholeGame(app, [&app](const CPacket& packet) {
    app.receive(packet);
    app.run(1);
  });
  if (!app.findPicture("text_nhat.png")) return false;
  app.drawScreen();
  app.connectScripted(game_id::kChan, test::makeListener<SocketListenerChan>);
  test::chan::playToAFullTable(app, [&app](const CPacket& packet, float seconds) {
    app.receive(packet);
    app.run(seconds);
  });
  if (!app.find<ChanView>() || test::chan::eatenIds(0).size() != 8) return false;
  app.drawScreen();
  return true;
}

void measurePeakMemory(benchmark::State& state) {
  test::useHeadlessDrivers();
  for (auto _ : state) {
    if (test::Process({CARDHALL_BARE_WINDOW}).wait() != 0) return state.SkipWithError("The bare window failed.");
    const double bare = peakOfChildren();

    test::AppDriver app({.start = test::StartAt::LoginForm});
    app.run(2);
    app.tapPicture("btn-dangKy.png");
    app.run(1);
    app.tapPicture("icon_close.png");
    app.run(0.5F);
    app.signInAsGuest();
    app.closePopups();
    visitPanels(app);
    for (const char* gameId : {game_id::kTienLenDL, game_id::kTienLenTT, game_id::kSam, game_id::kBaCay,
                               game_id::kLieng, game_id::kMauBinh}) {
      if (!visitTable(app, gameId)) return state.SkipWithError("A table could not be left.");
    }
    visitLobby(app, game_id::kXocDia);
    app.sitDown();
    app.run(2);
    app.tap(MiniGameButton::getInstace());
    if (!app.runUntil([&] { return app.find<TX_GameView>() != nullptr; })) return state.SkipWithError("No Tai Xiu.");
    app.run(2);
    app.drawScreen();
    if (!visitScriptedTables(app)) return state.SkipWithError("A scripted table did not fill.");
    expectFigure(state, peakOfThisProcess() - bare, 150, "MiB");
  }
}
BENCHMARK(measurePeakMemory)->Name("memory/peak above a bare window, after the screens")->Iterations(1);

}  // namespace
}  // namespace cardhall::bench
