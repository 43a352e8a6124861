// The desktop client in its real window, under an X server of its own and with a real mouse and keyboard.
#include <regex>

#include <gmock/gmock.h>

#include "com/security/network/Command.h"
#include "tests/system/SystemFixture.h"

namespace cardhall::test {
namespace {

using namespace std::chrono_literals;

// From the window's top left corner.
struct Place {
  int x;
  int y;
};
constexpr Place kNameBox{440, 54};
constexpr Place kPasswordBox{735, 54};
constexpr Place kLoginButton{980, 60};
constexpr Place kBesideTheNews{20, 560};
constexpr Place kFirstGame{290, 240};
constexpr Place kLobbyBackButton{45, 45};
// The button of a message dialog; with no dialog open it lies in the gap between two game tiles.
constexpr Place kDialogButton{640, 522};

class Window : public SystemFixture {
 protected:
  // The screen is just as large as the window, which therefore lies at its origin.
  void startXServer() {
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "1280x720x24", "-noreset"});
    std::smatch number;
    std::string output;
    ASSERT_TRUE(serveUntil([&] {
      output = server_->output();
      return std::regex_search(output, number, std::regex("^([0-9]+)\n", std::regex::multiline));
    })) << output;
    setenv("DISPLAY", (":" + number.str(1)).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
  }

  void xdotool(std::vector<std::string> command) {
    command.insert(command.begin(), "xdotool");
    Process tool(command);
    ASSERT_TRUE(serveUntil([&tool] { return tool.hasEnded(); }));
    ASSERT_EQ(tool.wait(), 0) << tool.output();
  }

  void click(Place place) { xdotool({"mousemove", std::to_string(place.x), std::to_string(place.y), "click", "1"}); }

  // The box takes keys only once the window has seen the click that starts the editing.
  void fill(Place box, const std::string& text) {
    click(box);
    pause();
    xdotool({"key", "End", "key", "--repeat", "20", "--delay", "1", "BackSpace", "type", text});
  }

  void pause() {
    constexpr auto kSettle = std::chrono::milliseconds(300);
    (void)serveUntil([] { return false; }, kSettle);
  }

  // Nothing tells when a screen is ready for input, so a step is tried again until the sandbox sees its effect.
  [[nodiscard]] bool repeatUntil(const std::function<void()>& step, const std::function<bool()>& isDone) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      step();
      if (serveUntil(isDone, 3s)) return true;
    }
    return false;
  }

  bool hasReceived(LobbyCommand command) const { return !sandbox_.payloads(static_cast<int>(command)).empty(); }

  std::optional<Process> server_;
};

TEST_F(Window, TakesAPlayerFromTheStartToALobbyAndOutAgain) {
  sandbox_.createAccount("lananh", "hoa-sen-7");
  ASSERT_NO_FATAL_FAILURE(startXServer());
  Process client(
      {CARDHALL_CLIENT, "--deployment", writeDeployment(sandbox_.deployment().dump()), "--data-dir", data_.path()});
  ASSERT_TRUE(serveUntil([this] { return !sandbox_.webRequests().empty(); })) << client.output();
  xdotool({"search", "--sync", "--name", "^cardhall$", "windowfocus"});

  // A try made before the form was ready leaves a dialog that asks for the name, which the next try closes first.
  const auto logIn = [this] {
    click(kDialogButton);
    fill(kNameBox, "lananh");
    fill(kPasswordBox, "hoa-sen-7");
    click(kLoginButton);
  };
  ASSERT_TRUE(repeatUntil(logIn, [this] { return !sandbox_.webRequests("login").empty(); }));

  const auto pickAGame = [this] {
    click(kBesideTheNews);
    click(kFirstGame);
  };
  ASSERT_TRUE(repeatUntil(pickAGame, [this] { return sandbox_.traffic().connections > 0; }));
  ASSERT_TRUE(serveUntil([this] { return hasReceived(LobbyCommand::EnterLobby); }));

  click(kLobbyBackButton);
  ASSERT_TRUE(serveUntil([this] { return hasReceived(LobbyCommand::LeaveLobby); }));
  ASSERT_TRUE(repeatUntil([this] { xdotool({"key", "Escape"}); }, [&client] { return client.hasEnded(); }));
  EXPECT_EQ(client.wait(), 0);
  EXPECT_THAT(client.output(), ::testing::Not(::testing::HasSubstr("cardhall:")));
}

TEST_F(Window, StaysShutWithOneLineWhenTheDeploymentIsMissingOrMalformed) {
  const auto expectRefusal = [this](std::vector<std::string> options, const std::string& culprit) {
    options.insert(options.begin(), {CARDHALL_CLIENT, "--data-dir", data_.path()});
    Process client(options);
    EXPECT_EQ(client.wait(), EXIT_FAILURE);
    EXPECT_THAT(client.output(), ::testing::MatchesRegex("cardhall: [^\n]*" + culprit + "[^\n]*\n"));
  };
  expectRefusal({}, "--deployment");
  expectRefusal({"--deployment", writeDeployment("{")}, "deployment.json");
  expectRefusal({"--deployment", writeDeployment(R"({"configHost": "a", "alternateConfigHost": "b"})")}, "webHost");
}

}  // namespace
}  // namespace cardhall::test
