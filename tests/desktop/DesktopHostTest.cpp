/*
 * Runs the desktop host behind the same locator and interface calls that the game's screens use.
 * The fixture points the stored settings at a temporary folder and installs a host whose link
 * opener only writes addresses down, so no browser starts. Requests go to the fixture's server,
 * and a test calls settleHttp before it looks at their effects.
 */
#include <SDL.h>

#include "core/host/FacebookInterface.h"
#include "core/host/ModelLocator.h"
#include "core/host/PlatformInterface.h"
#include "core/model/UserVO.h"
#include "desktop/DesktopHost.h"
#include "desktop/Window.h"
#include "engine/scene/Director.h"
#include "tests/core/CoreFixture.h"

namespace cardhall::test {
namespace {

class OnTheDesktop : public CoreFixture {
 protected:
  OnTheDesktop() { start(); }

  // Can be called again within a test to stand for a new run: the host is new, while the data
  // folder stays the same.
  void start() {
    UserDefault::getInstance().setDirectory(data.path());
    Host::install(make<DesktopHost>([this](const std::string& url) { opened.push_back(url); }));
  }

  Texts opened;
  ModelLocator& locator = ModelLocator::getInstance();
};

TEST_F(OnTheDesktop, TheDeviceIdStaysTheSameBetweenRuns) {
  locator.callOutLogin();
  settleHttp();
  start();
  EXPECT_THAT(takeEvents(), ElementsAre("device"));
  // The id sent is two underscores and 32 lowercase hex digits. After the second start it still
  // equals what the locator gives.
  EXPECT_THAT(UserVO::deviceId, testing::MatchesRegex("__[0-9a-f]{32}"));
  EXPECT_EQ(UserVO::deviceId, "__" + locator.getDeviceId());
}

TEST_F(OnTheDesktop, OnlyWebAndMailLinksAreOpened) {
  config.acceptRemoteConfig(R"({"fb_url":"https://page.example"})");
  Deployment::current().supportEmail = "help@example.org";
  // The scheme is matched without regard to case, and shell characters pass through unchanged. A
  // file link, an option, a bare path, an empty text and an address with a line break are dropped.
  for (const char* url : {"HTTP://a.example/$(x);y", "file:///etc/passwd", "--help", "/bin/sh", "", "http://a\nb"}) {
    locator.callOutUrl(url);
  }
  locator.callLikePage();
  locator.callSupportMail();
  // Adds nothing to the opened links here.
  locator.callVoteApp();
  EXPECT_THAT(opened, ElementsAre("HTTP://a.example/$(x);y", "https://page.example", "mailto:help@example.org"));
}

TEST_F(OnTheDesktop, OnlyASandboxHasAStoreAndASocialLogin) {
  Object screen;
  Json social;
  PlatformInterface::getIns().registerDelegate(2, &screen,
                                               [&](const std::string& text) { social = Json::parse(text); });
  // Logs in on channel 2, where the delegate above listens, then buys, and returns the requests
  // that reached the server.
  const auto logInAndBuy = [this] {
    FacebookInterface::login(2);
    locator.callOutPayment("p", 3);
    settleHttp();
    return server.takeRequests();
  };
  // Outside a sandbox the purchase sends no request, and the login still answers, with a closed
  // status and an empty token.
  EXPECT_TRUE(logInAndBuy().empty());
  EXPECT_EQ(social.dump(), R"({"status":"CLOSED","token":""})");

  Deployment::current().sandbox = true;
  const auto receipt = logInAndBuy().at(0).params;
  EXPECT_EQ(social["status"].asString(), "OPENED");
  EXPECT_EQ(social["token"].asString(), "guest:" + locator.getDeviceId());
  EXPECT_EQ(receipt.at("iapSign"), "sandbox");
  EXPECT_THAT(receipt.at("iapToken"), testing::StartsWith("p3:"));
  // A second purchase of the same item must carry a different token, or the two receipts could not
  // be told apart.
  EXPECT_NE(logInAndBuy().at(0).params.at("iapToken"), receipt.at("iapToken"));
}

TEST_F(OnTheDesktop, TheWakeLockHoldsOffTheScreenSaverAndExitEnds) {
  // Has to come before the window, since SDL picks its video driver when video starts.
  useHeadlessDrivers();
  const Window window({320, 180});
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());
  locator.callOutWakeLock(true);
  EXPECT_FALSE(SDL_IsScreenSaverEnabled());
  locator.callOutWakeLock(false);
  EXPECT_TRUE(SDL_IsScreenSaverEnabled());

  locator.callOutExit();
  settleHttp();
  EXPECT_TRUE(Director::getInstance().hasEnded());
}

}  // namespace
}  // namespace cardhall::test
