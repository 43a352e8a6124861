/*
 * Checks which buttons, menu entries and badges the top bar offers before login, after it, in a
 * lobby and under an open panel, and what a tap on them asks for. The fixture connects its own
 * handlers to the shared LobbyEvents; they write to requests, subMenu and panel, which the tests
 * then compare. Configuration has to be set before signIn(), which also finishes the loading.
 */
#include "core/CoreEvents.h"
#include "core/model/EmailVO.h"
#include "core/model/UserVO.h"
#include "engine/scene/Director.h"
#include "lobby/LobbyEvents.h"
#include "lobby/login/LoginView.h"
#include "tests/lobby/login/LoginDriver.h"

namespace cardhall::test {
namespace {

using Id = st_MenuSubData::Id;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Takes the place of the shop, and notes what the top bar asks of it.
class TopBar : public testing::Test {
 protected:
  // The events object outlives a test, so it is reset first: handlers left from an earlier test
  // would still point to a fixture that is gone. Members are built before this body runs, so app
  // already exists at the reset.
  TopBar() {
    LobbyEvents& events = LobbyEvents::getInstance() = {};
    events.topUpRequested.connect(openPanel("top-up"));
    events.exchangeRequested.connect(openPanel("exchange"));
    events.packagesRequested.connect(openPanel("packages"));
    events.newsRequested.connect([this] { requests.emplace_back("news"); });
    events.mailRequested.connect([this] { requests.emplace_back("mail"); });
    events.votesRequested.connect([this] { requests.emplace_back("votes"); });
    events.subMenuRequested.connect([this](const std::vector<st_MenuSubData>& entries, Vec2) { subMenu = entries; });
  }

  // Returns a handler that logs the name and adds an empty node as the panel. The name is captured
  // by value because the parameter is gone by the time the event fires. The handle in panel turns
  // empty once the node is destroyed, which the forced logout relies on.
  std::function<void(PaymentGuiDelegate&)> openPanel(std::string name) {
    return [this, name](PaymentGuiDelegate& host) {
      requests.push_back(name);
      const auto node = Node::create();
      panel = node;
      host.addPanel(node);
    };
  }

  void signIn() {
    app.finishLoading();
    app.signInAsGuest();
  }

  std::vector<Id> openSubMenu() {
    app.tapPicture("button_menu.png");
    std::vector<Id> ids;
    // Taking the entries out leaves subMenu empty, so a later tap that brings up no menu yields an
    // empty list and not the previous one.
    for (const st_MenuSubData& entry : std::exchange(subMenu, {})) ids.push_back(entry.id);
    return ids;
  }

  LoginDriver app{{.start = StartAt::Preloader}};
  std::vector<std::string> requests;
  std::vector<st_MenuSubData> subMenu;
  Handle<Node> panel;
};

TEST_F(TopBar, MenuFollowsTheLogin) {
  app.finishLoading();
  EXPECT_FALSE(app.findPicture("button_mail.png"));
  EXPECT_THAT(openSubMenu(), ElementsAre(Id::SocialPage, Id::Nothing));

  app.signInAsGuest();
  EXPECT_THAT(openSubMenu(), ElementsAre(Id::News, Id::ChangePassword, Id::Logout));
  app.tapPicture("button_mail.png");
  app.tapPicture("icon_gift.png");
  app.tapPicture("button_hotline.png");
  // No button was tapped for "news": signing in asks for it. The gift icon accounts for "votes",
  // and the hotline goes to the host instead of to an event.
  EXPECT_THAT(requests, ElementsAre("news", "mail", "votes"));
  EXPECT_THAT(app.hostCalls(HostFunction::Support), SizeIs(1));

  EXPECT_THAT(app.badges(), ElementsAre("2", "2", "3"));
  // With the mail gone and the change announced, one of the two badges reading 2 disappears and
  // the others stay.
  EmailVO::emailData.clear();
  CoreEvents::getInstance().badgesChanged.emit();
  EXPECT_THAT(app.badges(), ElementsAre("2", "3"));

  app.enterLobby(game_id::kSam);
  EXPECT_THAT(openSubMenu(), ElementsAre(Id::News, Id::ChangePassword));
}

TEST_F(TopBar, ForcedLogoutUnderAPanelLeavesTheFormUsable) {
  signIn();
  app.tapPicture("m_232.png");
  app.tapGame(game_id::kSam);
  // The open panel keeps the tap on the game from starting a connection, and it also takes Logout
  // out of the menu.
  EXPECT_EQ(app.sandbox().traffic().connections, 0);
  EXPECT_THAT(openSubMenu(), ElementsAre(Id::News, Id::ChangePassword));

  UserVO::logout();
  EXPECT_FALSE(panel);
  EXPECT_THAT(app.badges(), IsEmpty());
  app.signInAsGuest();
  EXPECT_THAT(openSubMenu(), ElementsAre(Id::News, Id::ChangePassword, Id::Logout));
  app.tapPicture("iu_12.png");
  // "news" appears twice because the player signed in twice. The last tap reaches "top-up", so the
  // bar no longer believes that a panel is open.
  EXPECT_THAT(requests, ElementsAre("news", "exchange", "news", "top-up"));
}

TEST_F(TopBar, OffersOnlyPackagesWhilePaymentsAreOff) {
  app.sandbox().setConfig({"p"}, 0);
  app.sandbox().setConfig({"er"}, 0);
  signIn();
  EXPECT_FALSE(app.findPicture("m_232.png"));
  EXPECT_FALSE(app.findPicture("icon_gift.png"));
  // The same button asks for "top-up" under the default configuration.
  app.tapPicture("iu_12.png");
  EXPECT_THAT(requests, ElementsAre("news", "packages"));
}

TEST_F(TopBar, OffersNothingWhenPackagesAreOffToo) {
  app.sandbox().setConfig({"p"}, 0);
  app.sandbox().setConfig({"dis_iap"}, 1);
  signIn();
  app.tapPicture("iu_12.png");
  EXPECT_TRUE(app.showsText(textOf("c_m122")));
  EXPECT_FALSE(panel);
}

TEST_F(TopBar, QuitButtonAsksFirstButTheBackKeyGoesToTheHost) {
  app.finishLoading();
  app.tapPicture("logout_icon.png");
  app.tapCancel();
  EXPECT_FALSE(Director::getInstance().hasEnded());

  // With no answerer the host leaves the call unanswered, so the test sees just the request to
  // exit and the app goes on to the quit button below.
  app.host().answerer = nullptr;
  app.pressBack();
  EXPECT_THAT(app.hostCalls(HostFunction::Exit), SizeIs(1));

  app.tapPicture("logout_icon.png");
  app.acknowledge("c_m3022");
  EXPECT_TRUE(Director::getInstance().hasEnded());
}

}  // namespace
}  // namespace cardhall::test
