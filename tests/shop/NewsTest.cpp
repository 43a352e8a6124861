/*
 * Exercises the lobby's menu: the notices, the logout and the change of password. A notice's text
 * is asked for when first chosen and kept afterwards, and its badge falls only once the text has
 * come. The logout is tried cancelled, refused and granted, and only the last may clear the token
 * and reach the host. The final test signs in with a named account instead of the fixture's guest,
 * since it needs a password to change.
 */
#include "core/model/NewsVO.h"
#include "engine/input/InputDispatcher.h"
#include "lobby/LobbyEvents.h"
#include "lobby/login/ChangePasswordLayout.h"
#include "shop/MenuSubView.h"
#include "shop/NewsView.h"
#include "tests/lobby/login/LoginDriver.h"
#include "tests/shop/ShopFixture.h"

namespace cardhall::test {
namespace {

using testing::IsEmpty;

class NewsTest : public ShopFixture {
 protected:
  void openSubMenu() {
    tapPicture("login/button_menu.png");
    ASSERT_TRUE(find<MenuSubView>());
  }
};

TEST_F(NewsTest, ReadsTheNoticesAndTheBadgesFall) {
  run(3);
  openSubMenu();
  saveScreen("submenu");
  tapText(textOf("t_m36"));
  EXPECT_FALSE(find<MenuSubView>());
  ASSERT_TRUE(waitFor("the first notice", [this] { return showsText("luôn có người chờ bạn"); }));
  // The login's own opening has read the first already.
  EXPECT_TRUE(NewsVO::isReadNewsId(1));
  // Taken after the first notice was read, so that the fall by one below belongs to the second
  // alone.
  const int unread = NewsVO::getNumNotifysUnread();
  run(1);
  saveScreen("news");

  tapText("Quà tặng mỗi ngày");
  ASSERT_TRUE(waitFor("the second notice", [this] { return showsText("Quà lớn dần trong năm ngày"); }));
  EXPECT_FALSE(showsText("luôn có người chờ bạn"));
  EXPECT_EQ(NewsVO::getNumNotifysUnread(), unread - 1);

  // Unsigned, so the token travels alone, encoded, and is logged nowhere.
  const auto requests = requestsOf("get_notify_detail");
  // Guards the calls to back(), which must not be made on an empty vector.
  ASSERT_FALSE(requests.empty());
  EXPECT_EQ(requests.back().at("sk"), UserVO::getToken());
  EXPECT_EQ(requests.back().at("notify_id"), "2");
  EXPECT_FALSE(hasLogged(UserVO::getToken()));

  // The text of a notice chosen before another comes too late to be shown.
  // Both taps within one frame, before any answer can come.
  auto& input = InputDispatcher::getInstance();
  // The third notice is chosen first, then the second, whose text is already here. The third's
  // answer must not replace the text on show, yet it still marks that notice as read.
  for (const Vec2 point : {centerOfText("Chơi cho vui"), centerOfText("Quà tặng mỗi ngày")}) {
    input.touchBegan(0, point);
    input.touchEnded(0, point);
  }
  run(2);
  EXPECT_TRUE(showsText("Quà lớn dần trong năm ngày"));
  EXPECT_TRUE(NewsVO::isReadNewsId(3));

  // A text shown already is not asked for again.
  const std::size_t askedSoFar = requestsOf("get_notify_detail").size();
  tapText("Chào mừng bạn");
  run(1);
  EXPECT_TRUE(showsText("luôn có người chờ bạn"));
  EXPECT_EQ(requestsOf("get_notify_detail").size(), askedSoFar);
}

TEST_F(NewsTest, SaysWhenThePortalIsAwayAndLogsOutWhenTheTokenHasExpired) {
  run(3);
  openSubMenu();
  tapText(textOf("t_m36"));
  ASSERT_TRUE(waitFor("the first notice", [this] { return showsText("luôn có người chờ bạn"); }));
  const int unread = NewsVO::getNumNotifysUnread();

  sandbox().setWebFault("get_notify_detail", sandbox::Sandbox::WebFault::Failing);
  tapText("Quà tặng mỗi ngày");
  EXPECT_TRUE(showsDialog("c_m12a", 5));
  tapOk();
  // A notice whose text never came stays unread.
  EXPECT_EQ(NewsVO::getNumNotifysUnread(), unread);
  EXPECT_FALSE(isBusy());

  sandbox().setWebFault("get_notify_detail", sandbox::Sandbox::WebFault::None);
  sandbox().expireTokens();
  // The third notice has not been read in this test, so choosing it has to ask the portal, and
  // that request meets the expired token.
  tapText("Chơi cho vui");
  EXPECT_TRUE(showsDialog("c_m1012", 5));
  tapOk();
  run(0.5F);
  EXPECT_TRUE(UserVO::getToken().empty());
  EXPECT_FALSE(find<NewsView>());
}

TEST_F(NewsTest, LogsOutOnlyWhenConfirmedAndOnlyOnceThePortalAgrees) {
  // Records each signal for the mini game's button: none may come before the portal agrees, and
  // the last one must hide it.
  std::vector<bool> miniGameButton;
  LobbyEvents::getInstance().miniGameButtonShown.connect(
      [&miniGameButton](bool isShown) { miniGameButton.push_back(isShown); });
  run(3);
  openSubMenu();
  tapText(textOf("t_m38"));
  EXPECT_FALSE(find<MenuSubView>());
  EXPECT_TRUE(showsDialog("c_m3022_2"));
  tapCancel();
  EXPECT_FALSE(UserVO::getToken().empty());

  sandbox().setWebFault("logout", sandbox::Sandbox::WebFault::Refusing);
  openSubMenu();
  tapText(textOf("t_m38"));
  EXPECT_TRUE(showsDialog("c_m3022_2"));
  tapOk();
  // The token is still there after a refusal, so the end of the busy overlay is what marks the
  // answer.
  ASSERT_TRUE(waitFor("the refusal", [this] { return !isBusy(); }));
  run(0.5F);
  EXPECT_FALSE(UserVO::getToken().empty());
  EXPECT_EQ(std::ranges::count(host().socialRequests, SocialRequest::Logout), 0);
  EXPECT_THAT(miniGameButton, IsEmpty());
  // Closes the refusal's dialog, which would otherwise lie over the menu in the next round.
  tapOk();

  sandbox().setWebFault("logout", sandbox::Sandbox::WebFault::None);
  openSubMenu();
  tapText(textOf("t_m38"));
  EXPECT_TRUE(showsDialog("c_m3022_2"));
  tapOk();
  ASSERT_TRUE(waitFor("the logout", [this] { return UserVO::getToken().empty(); }));
  run(0.5F);
  // Exactly one for all three rounds: neither the cancelled nor the refused one may have reached
  // the host.
  EXPECT_EQ(std::ranges::count(host().socialRequests, SocialRequest::Logout), 1);
  ASSERT_FALSE(miniGameButton.empty());
  EXPECT_FALSE(miniGameButton.back());

  // Logged out, the list has two entries, of which the grey one only closes it.
  openSubMenu();
  EXPECT_EQ(find<MenuSubView>()->getContentSize(), Size(240, 160));
  tapText(textOf("t_m37"));
  EXPECT_FALSE(find<MenuSubView>());
}

TEST(SubMenuTest, ChangesThePasswordAndLogsOutOfAnAccount) {
  LoginDriver app({.start = StartAt::LoginForm});
  app.sandbox().createAccount("lan", "cu");
  app.logIn("lan", "cu");
  app.waitForLogin();
  app.run(4);
  app.tapPicture("login/button_menu.png");
  app.tapText(textOf("t_m48"));
  ASSERT_TRUE(app.find<ChangePasswordLayout>());
  EXPECT_EQ(app.find<ChangePasswordLayout>()->getTag(), 3784590);
  // The old password first, then the new one twice.
  app.submit({"cu", "moi", "moi"}, "dialog_1.png");
  app.acknowledge("t_m49");
  EXPECT_FALSE(app.find<ChangePasswordLayout>());

  app.tapPicture("login/button_menu.png");
  app.tapText(textOf("t_m38"));
  app.tapOk();
  ASSERT_TRUE(app.waitFor("the login form", [&app] { return app.showsLoginForm(); }));
  // Signing in with the new password shows that the sandbox took the change, not just that the
  // form closed.
  app.logIn("lan", "moi");
  app.waitForLogin();
  EXPECT_FALSE(UserVO::getToken().empty());
}

}  // namespace
}  // namespace cardhall::test
