/*
 * Starts the client at the preloader and checks when it gives way to the login form: one working
 * host is enough, while two dead hosts, a maintenance notice or an accepted update keep the player
 * out. The tests set the sandbox's hosts or gate before they run the app, so that loading meets
 * them. A token, if there is one, is looked up after the gate has been passed.
 */
#include "core/model/UserVO.h"
#include "engine/scene/Director.h"
#include "lobby/login/PreloaderUtil.h"
#include "lobby/login/RegisterLayout.h"
#include "tests/lobby/login/LoginDriver.h"

namespace cardhall::test {
namespace {

using sandbox::Sandbox;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

// The point serves both ways: on the login form a tap here opens RegisterLayout, and while the
// preloader is still up it must open nothing.
constexpr Vec2 kRegisterButton{200, 666};

TEST(Preloader, GivesWayToTheLoginFormThroughTheAlternateHost) {
  LoginDriver app({.start = StartAt::Preloader});
  app.sandbox().setConfigHostsDown(true, false);
  app.finishLoading();

  EXPECT_EQ(app.dialogText(), "");
  // This test stores no token, so there is nothing to look up.
  EXPECT_THAT(app.sandbox().webRequests("get_info"), IsEmpty());
  EXPECT_TRUE(app.runUntil([&] { return app.showsText("Chào mừng bạn"); }, 1));
  app.run(6);
  app.saveScreen("login");
  app.tap(kRegisterButton);
  EXPECT_TRUE(app.find<RegisterLayout>());
}

TEST(Preloader, EndsTheApplicationWhenBothHostsAreDown) {
  LoginDriver app({.start = StartAt::Preloader});
  app.sandbox().setConfigHostsDown(true, true);
  app.acknowledge("c_m1015");
  EXPECT_TRUE(Director::getInstance().hasEnded());
}

TEST(Preloader, KeepsThePlayerOutDuringMaintenance) {
  LoginDriver app({.start = StartAt::Preloader});
  // The %s has to reach the dialog unchanged, which it would not if the notice were used as a
  // format string.
  app.sandbox().setGate(Sandbox::Gate::Maintenance, "Bảo trì 100%s", "http://status.test/");
  app.waitFor("the notice", [&] { return app.dialogText() == "Bảo trì 100%s"; });
  app.tapOk();
  EXPECT_THAT(app.hostCalls(HostFunction::OpenUrl), ElementsAre(HasSubstr("status.test")));

  app.run(2.3F);
  app.tap(kRegisterButton);
  EXPECT_FALSE(app.find<RegisterLayout>());
  EXPECT_TRUE(app.find<PreloaderUtil>());
  app.saveScreen("preloader");
}

TEST(Preloader, StaysWhenTheUpdateIsAccepted) {
  LoginDriver app({.start = StartAt::Preloader});
  app.sandbox().setGate(Sandbox::Gate::OptionalUpdate, "Có bản mới", "http://update.test/");
  app.tapOk();
  app.run(1);
  EXPECT_THAT(app.hostCalls(HostFunction::OpenUrl), ElementsAre(HasSubstr("update.test")));
  EXPECT_TRUE(app.find<PreloaderUtil>());
}

TEST(Preloader, ChecksTheTokenOnlyOnceTheUpdateIsDeclined) {
  LoginDriver app({.start = StartAt::Preloader});
  UserVO::setToken(app.sandbox().createAccount("lan").token);
  app.sandbox().setGate(Sandbox::Gate::OptionalUpdate, "Có bản mới", "http://update.test/");
  app.run(1);
  // The token is already stored, but the open question holds its lookup back until tapCancel().
  EXPECT_THAT(app.sandbox().webRequests("get_info"), IsEmpty());

  app.tapCancel();
  app.waitForLogin();
  EXPECT_FALSE(app.find<PreloaderUtil>());
  EXPECT_THAT(app.sandbox().webRequests("get_info"), SizeIs(1));
  EXPECT_THAT(app.hostCalls(HostFunction::OpenUrl), IsEmpty());
}

}  // namespace
}  // namespace cardhall::test
