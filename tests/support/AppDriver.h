// The real client against a sandbox in the same process. Both run on the test's clock, so a seed always plays alike.
//
//   AppDriver app({.seed = 7});
//   app.enterLobby(game_id::kSam);
//   app.sitDown();
//   ASSERT_TRUE(app.runUntil([&] { return app.findPicture("btn_play.png") != nullptr; }, 30));
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "com/security/network/GameId.h"
#include "tests/support/ClientDriver.h"

namespace cardhall::sandbox {
class Sandbox;
struct Options;
}  // namespace cardhall::sandbox

namespace cardhall::test {

enum class StartAt {
  Preloader,  // No frame has run, so the sandbox and the deployment can still be changed.
  LoginForm,  // Or wherever a stored token leads.
  Picker,     // Signed in as the device's guest, with no popup open.
};

struct AppOptions {
  StartAt start = StartAt::Picker;
  std::uint32_t seed = 1;
  Size window = kDefaultWindow;
  // Where the client and the sandbox keep their data; a new, empty folder unless given.
  std::string dataFolder;
  // Changes how the sandbox is set up, before it starts.
  std::function<void(sandbox::Options&)> setUpSandbox;
};

class AppDriver : public ClientDriver {
 public:
  explicit AppDriver(const AppOptions& options = {});
  ~AppDriver() override;

  sandbox::Sandbox& sandbox() const { return *sandbox_; }

  // From the preloader to the login form.
  void finishLoading();
  // From the login form to the picker, by the social button.
  void signInAsGuest();
  // Closes the dialogs and popups that are open.
  void closePopups();
  // Taps a game's icon in the picker, and no more.
  void tapGame(std::string_view gameId);
  // From the picker to that game's lobby, with its bet levels shown and the daily gift claimed.
  void enterLobby(std::string_view gameId);
  // Taps a bet level in the lobby, and no more.
  void tapBetLevel(int betLevel);
  // From the lobby to a table, by tapping a bet level. Returns when the table has slid in.
  void sitDown(int betLevel = 0);

  // From now on, what the game server sends reaches the client this many seconds later, in order; 0 ends the delay
  // for what is sent next. Holds for every connection, and the time is the test's.
  void setGameServerDelay(float seconds);

 protected:
  // Steps the sandbox, and waits until whatever either side has written has reached the other, or is held back.
  void beforeFrame(float elapsed) override;
  int heldHttpAnswers() const override;

 private:
  class Line;
  class WatchedSocket;

  void settleConnection();
  bool isConnectionSettled() const;
  std::shared_ptr<Line> openLine();

  std::unique_ptr<sandbox::Sandbox> sandbox_;
  // The client's side of the connections to the sandbox, kept by its sockets.
  struct Dialled;
  std::shared_ptr<Dialled> dialled_;
  // The newest line, and those of sockets that may still be read.
  std::shared_ptr<Line> line_;
  std::vector<std::weak_ptr<Line>> lines_;
  double lineTime_ = 0;
  float gameServerDelay_ = 0;
  bool hasReportedOverdue_ = false;
};

// The client starts once in a process. To test a restart, do the first run in here, on the data folder of the second.
// Call it before any driver exists; a failure in `firstRun` fails the test.
void runInOwnProcess(const Callback& firstRun);

}  // namespace cardhall::test
