#include "tests/support/AppDriver.h"

#include <filesystem>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "com/security/network/DefaultSocket.h"
#include "com/security/network/SocketEV.h"
#include "core/config/Deployment.h"
#include "core/model/UserVO.h"
#include "engine/storage/UserDefault.h"
#include "lobby/GameCatalogue.h"
#include "lobby/LobbyEvents.h"
#include "lobby/quickjoin/DailyGift.h"
#include "sandbox/Sandbox.h"
#include "tests/support/Environment.h"
#include "tests/wire/WaitUntil.h"
#include "ui/dialogs/DialogUtil.h"

namespace cardhall::test {
namespace {

namespace art {
constexpr std::string_view kSocialLogin = "button_facebook.png";
constexpr std::string_view kClaimGift = "dg_btnReceive.png";
constexpr std::string_view kOpenLevel = "banchoi_avai.png";
constexpr std::string_view kClosedLevel = "banchoi_invi.png";
}  // namespace art

// Long enough for the answers to a screen's first requests, which come one a frame, and for a popup to come to rest.
constexpr float kSettlingTime = 0.5F;

std::unique_ptr<sandbox::Sandbox> startSandbox(const AppOptions& app) {
  sandbox::Options options{.seed = app.seed};
  if (!app.dataFolder.empty()) {
    options.dataDir = app.dataFolder + "/sandbox";
    std::filesystem::create_directories(options.dataDir);
  }
  if (app.setUpSandbox) app.setUpSandbox(options);
  return std::make_unique<sandbox::Sandbox>(std::move(options));
}

}  // namespace

// Tells the driver when a connection to the sandbox opens and closes.
class AppDriver::WatchedSocket : public DefaultSocket {
 public:
  explicit WatchedSocket(AppDriver& driver) : driver_(driver) {}

  bool connectSocket(const std::string& host, int port) override {
    const bool isConnected = DefaultSocket::connectSocket(host, port);
    driver_.isConnected_ = isConnected && port == driver_.sandbox().port(SocketEV::getInstance().gameName);
    if (driver_.isConnected_) ++driver_.connectionCount_;
    return isConnected;
  }

  void closeSocket() override {
    driver_.isConnected_ = false;
    DefaultSocket::closeSocket();
  }

 private:
  AppDriver& driver_;
};

AppDriver::AppDriver(const AppOptions& options) : ClientDriver(options.window), sandbox_(startSandbox(options)) {
  if (!options.dataFolder.empty()) UserDefault::getInstance().setDirectory(options.dataFolder);
  SocketEV::getInstance().setSocketFactory([this] { return std::make_unique<WatchedSocket>(*this); });
  launchClient(Deployment::parse(sandbox_->deployment().dump()));
  if (options.start != StartAt::Preloader) finishLoading();
  if (options.start == StartAt::Picker) signInAsGuest();
}

AppDriver::~AppDriver() { stopClient(); }

void AppDriver::finishLoading() {
  waitForPreloader();
  waitFor("the stored token to be checked", [this] { return !isBusy(); });
  runFrame();
}

void AppDriver::signInAsGuest() {
  if (UserVO::getToken().empty()) tapPicture(art::kSocialLogin);
  waitFor("the login", [this] { return !UserVO::getToken().empty() && !isBusy(); });
  closePopups();
}

void AppDriver::closePopups() {
  run(kSettlingTime);
  for (const auto& popup : findAll<Popup>()) popup->close();
  scene().removeChildByTag(LobbyEvents::kNewsTag);
  runFrame();
}

void AppDriver::tapGame(std::string_view gameId) {
  const GameEntry* game = GameCatalogue::find(gameId);
  if (!game) return fail("The catalogue has no game " + std::string(gameId));
  tapPicture(game->icon);
}

void AppDriver::enterLobby(std::string_view gameId) {
  tapGame(gameId);
  if (!waitFor("the lobby", [this] { return isInLobby(); })) return;
  run(kSettlingTime);
  if (!find<DailyGift>()) return;
  tapPicture(art::kClaimGift);
  run(kSettlingTime);
}

void AppDriver::sitDown(int betLevel) {
  std::vector<Ref<Node>> levels;
  const auto open = findPictures(art::kOpenLevel);
  const auto closed = findPictures(art::kClosedLevel);
  for (const auto& node : shownNodes()) {
    if (std::ranges::count(open, node) + std::ranges::count(closed, node) > 0) levels.push_back(node);
  }
  if (betLevel < 0 || betLevel >= std::ssize(levels)) return fail("The lobby shows no such bet level.");
  tap(levels[betLevel]);
  waitFor("a table", [this] { return isAtTable(); });
}

void AppDriver::beforeFrame(float elapsed) {
  waitForHttp();
  settleConnection();
  sandbox_->step(elapsed);
  settleConnection();
}

void AppDriver::settleConnection() {
  if (isConnectionSettled()) return;
  waitUntil("the client and the sandbox have heard each other", [this] {
    sandbox_->step();
    return isConnectionSettled();
  });
}

bool AppDriver::isConnectionSettled() const {
  const auto server = sandbox_->traffic();
  if (server.connections < connectionCount_) return false;
  // The newest connection is a test's own, and the counts say nothing of the client's.
  if (server.connections > connectionCount_) return true;
  if (!isConnected_) return !server.isOpen;

  const auto client = SocketEV::getInstance().getStatistics();
  if (client.isLossQueued) return true;
  return server.isOpen && server.bytesReceived == client.bytesSent && client.bytesReceived == server.bytesSent;
}

void runInOwnProcess(const Callback& firstRun) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    firstRun();
    std::fflush(nullptr);
    std::_Exit(::testing::Test::HasFailure() ? EXIT_FAILURE : EXIT_SUCCESS);
  }
  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child || status != 0) fail("The run in its own process failed.");
}

}  // namespace cardhall::test
