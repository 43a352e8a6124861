#include "tests/support/AppDriver.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <span>
#include <thread>

#include <fmt/format.h>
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
#include "sandbox/web/HeldAnswers.h"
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

// What the game server has sent and the client has not yet read, waiting for its time on the test's clock. The socket's
// pump fills it from the network, the client's reader empties it, and the driver moves the clock.
class AppDriver::Line {
 public:
  Line(double now, double delay) : now_(now), delay_(delay) {}

  // What one read from the network gave: bytes, or with a count of 0 or less, the end of the stream.
  void arrive(std::string_view bytes, int count) {
    const std::lock_guard lock(mutex_);
    // Later bytes never overtake earlier ones, though the delay may have shrunk.
    const double due = std::max(now_ + delay_, chunks_.empty() ? now_ : chunks_.back().due);
    chunks_.push_back({due, std::string(bytes), count});
    if (count <= 0) hasPumpEnded_ = true;
    changed_.notify_all();
  }

  // As a socket reads: waits for bytes that are due, or for the end.
  int take(std::span<char> buffer) {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return hasDue() || (isShut_ && hasPumpEnded_); });
    // Once shut, what is not yet due never comes.
    if (!hasDue()) return 0;
    Chunk& chunk = chunks_.front();
    if (chunk.count <= 0) return chunk.count;
    const std::size_t count = std::min(buffer.size(), chunk.bytes.size());
    std::copy_n(chunk.bytes.begin(), count, buffer.begin());
    chunk.bytes.erase(0, count);
    if (chunk.bytes.empty()) chunks_.pop_front();
    return static_cast<int>(count);
  }

  // Takes wait no longer than for the network's end, which the socket's shutdown brings about.
  void shut() {
    const std::lock_guard lock(mutex_);
    isShut_ = true;
    changed_.notify_all();
  }

  void advance(double now, double delay) {
    const std::lock_guard lock(mutex_);
    now_ = now;
    delay_ = delay;
    changed_.notify_all();
  }

  struct Waiting {
    std::size_t bytes = 0;
    bool hasEnd = false;
  };
  // What is held back: not yet due.
  Waiting waiting() const {
    const std::lock_guard lock(mutex_);
    Waiting waiting;
    for (const Chunk& chunk : chunks_) {
      if (chunk.due <= now_) continue;
      waiting.bytes += chunk.bytes.size();
      waiting.hasEnd = waiting.hasEnd || chunk.count <= 0;
    }
    return waiting;
  }

 private:
  struct Chunk {
    double due = 0;
    std::string bytes;
    int count = 0;
  };

  bool hasDue() const { return !chunks_.empty() && chunks_.front().due <= now_; }

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Chunk> chunks_;
  double now_;
  double delay_;
  bool isShut_ = false;
  bool hasPumpEnded_ = false;
};

// The sockets connect on a thread of their own, and one whose attempt was dropped may end after the driver.
struct AppDriver::Dialled {
  std::atomic<int> connectionCount = 0;
  std::atomic<bool> isConnected = false;
  // Attempts that may still reach the sandbox. One to anywhere else takes the time that it takes.
  std::atomic<int> attemptsUnderWay = 0;
  // The newest attempt is the sandbox's: once its socket is done, the attempt is over only when its thread says so.
  std::atomic<bool> isSandboxDialled = false;
};

// Tells the driver when a connection to the sandbox opens and closes. A thread of its own reads the network into the
// line, so that what arrives is held back from the moment that it arrives, whatever the client's reader is doing.
class AppDriver::WatchedSocket : public DefaultSocket {
 public:
  explicit WatchedSocket(AppDriver& driver)
      : dialled_(driver.dialled_),
        sandboxPort_(driver.sandbox().port(SocketEV::getInstance().gameName)),
        line_(driver.openLine()) {
    ++dialled_->attemptsUnderWay;
  }
  WatchedSocket(const WatchedSocket&) = delete;
  WatchedSocket& operator=(const WatchedSocket&) = delete;
  ~WatchedSocket() override {
    endAttempt();
    stopPump();
  }

  bool connectSocket(const std::string& host, int port) override {
    dialled_->isSandboxDialled = port == sandboxPort_;
    if (port != sandboxPort_) endAttempt();
    const bool isConnected = DefaultSocket::connectSocket(host, port);
    const bool isToSandbox = isConnected && port == sandboxPort_;
    dialled_->isConnected = isToSandbox;
    if (isToSandbox) ++dialled_->connectionCount;
    endAttempt();
    if (isConnected) pump_ = std::thread([this] { pump(); });
    return isConnected;
  }

  int readData(std::span<char> buffer) override { return line_->take(buffer); }

  void shutdownSocket() override {
    line_->shut();
    DefaultSocket::shutdownSocket();
  }

  void closeSocket() override {
    dialled_->isConnected = false;
    stopPump();
    DefaultSocket::closeSocket();
  }

 private:
  static constexpr std::size_t kReadSize = 4096;

  void pump() {
    std::array<char, kReadSize> buffer;
    for (;;) {
      const int count = DefaultSocket::readData(buffer);
      line_->arrive(std::string_view(buffer.data(), std::max(count, 0)), count);
      if (count <= 0) return;
    }
  }

  void endAttempt() {
    if (!std::exchange(isAttemptCounted_, false)) return;
    --dialled_->attemptsUnderWay;
  }

  void stopPump() {
    if (!pump_.joinable()) return;
    DefaultSocket::shutdownSocket();
    pump_.join();
  }

  const std::shared_ptr<Dialled> dialled_;
  const int sandboxPort_;
  bool isAttemptCounted_ = true;
  const std::shared_ptr<Line> line_;
  std::thread pump_;
};

AppDriver::AppDriver(const AppOptions& options)
    : ClientDriver(options.window), sandbox_(startSandbox(options)), dialled_(std::make_shared<Dialled>()) {
  if (!options.dataFolder.empty()) UserDefault::getInstance().setDirectory(options.dataFolder);
  SocketEV::getInstance().setSocketFactory([this] { return std::make_unique<WatchedSocket>(*this); });
  launchClient(Deployment::parse(sandbox_->deployment().dump()));
  if (options.start != StartAt::Preloader) finishLoading();
  if (options.start == StartAt::Picker) signInAsGuest();
}

AppDriver::~AppDriver() {
  // The client's last requests are answered before it stops.
  sandbox_->releaseWebAnswers();
  stopClient();
}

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

void AppDriver::tapBetLevel(int betLevel) {
  std::vector<Ref<Node>> levels;
  const auto open = findPictures(art::kOpenLevel);
  const auto closed = findPictures(art::kClosedLevel);
  for (const auto& node : shownNodes()) {
    if (std::ranges::count(open, node) + std::ranges::count(closed, node) > 0) levels.push_back(node);
  }
  if (betLevel < 0 || betLevel >= std::ssize(levels)) return fail("The lobby shows no such bet level.");
  tap(levels[betLevel]);
}

void AppDriver::sitDown(int betLevel) {
  tapBetLevel(betLevel);
  waitFor("a table", [this] { return isAtTable(); });
}

void AppDriver::setGameServerDelay(float seconds) {
  gameServerDelay_ = seconds;
  for (const auto& line : lines_) {
    if (const auto open = line.lock()) open->advance(lineTime_, gameServerDelay_);
  }
}

void AppDriver::beforeFrame(float elapsed) {
  lineTime_ += elapsed;
  std::erase_if(lines_, [this](const auto& line) {
    const auto open = line.lock();
    if (open) open->advance(lineTime_, gameServerDelay_);
    return !open;
  });
  waitForHttp();
  settleConnection();
  sandbox_->step(elapsed);
  // The answers that the step has let go.
  waitForHttp();
  settleConnection();
  if (sandbox_->heldWebAnswers().overdue > 0 && !hasReportedOverdue_) {
    hasReportedOverdue_ = true;
    fail(fmt::format("A slow web host's answer waited {} s of real time, and went before its time.",
                     sandbox::HeldAnswers::kRealTimeLimit.count()));
  }
}

int AppDriver::heldHttpAnswers() const { return sandbox_->heldWebAnswers().waiting; }

std::shared_ptr<AppDriver::Line> AppDriver::openLine() {
  line_ = std::make_shared<Line>(lineTime_, gameServerDelay_);
  lines_.push_back(line_);
  return line_;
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
  // An attempt that is over is told on the next tick, and only then does the client start to read.
  if (SocketEV::getInstance().isConnectPending() || dialled_->attemptsUnderWay > 0) {
    if (dialled_->attemptsUnderWay > 0) return false;
    return !dialled_->isSandboxDialled || !SocketEV::getInstance().getStatistics().isConnectUnderWay;
  }
  const int connectionCount = dialled_->connectionCount;
  if (server.connections < connectionCount) return false;
  // The newest connection is a test's own, and the counts say nothing of the client's.
  if (server.connections > connectionCount) return true;
  if (!dialled_->isConnected) return !server.isOpen;

  const auto client = SocketEV::getInstance().getStatistics();
  if (client.isLossQueued) return true;
  const Line::Waiting held = line_ ? line_->waiting() : Line::Waiting{};
  // The whole stream to its end is on its way.
  if (held.hasEnd) return true;
  return server.isOpen && server.bytesReceived == client.bytesSent &&
         client.bytesReceived + held.bytes == server.bytesSent;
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
