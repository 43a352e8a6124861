// The client against servers that answer, but late: slower than a player would like, and now and then slower than the
// client is willing to wait.
#include <gmock/gmock.h>

#include "core/model/UserVO.h"
#include "core/text/StringUtil.h"
#include "lobby/login/Account.h"
#include "lobby/login/ChangePasswordLayout.h"
#include "lobby/login/PreloaderUtil.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"
#include "shop/VendorPayment.h"
#include "tests/lobby/login/LoginDriver.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {
namespace {

using sandbox::Sandbox;

// Within the client's own time limits: the configuration has none, a login waits five seconds, and a game server's
// handshake, of three answers, five seconds in all.
constexpr float kConfigDelay = 4;
constexpr float kLoginDelay = 3;
constexpr float kGameServerDelay = 1;

class SlowServers : public ::testing::Test, public AppDriver {
 protected:
  SlowServers()
      : AppDriver({.start = StartAt::Preloader,
                   .setUpSandbox = [](sandbox::Options& options) { options.offersDailyGift = false; }}) {
    sandbox().setWebDelay(Sandbox::kConfig, kConfigDelay);
    sandbox().setWebDelay("login", kLoginDelay);
    setGameServerDelay(kGameServerDelay);
  }
};

TEST_F(SlowServers, LetThePlayerLogInEnterALobbyAndPlayAWholeGame) {
  run(kConfigDelay - 0.5F);
  EXPECT_TRUE(find<PreloaderUtil>());
  finishLoading();

  tapPicture("button_facebook.png");
  run(kLoginDelay - 0.5F);
  EXPECT_TRUE(isBusy());
  EXPECT_EQ(UserVO::getToken(), "");
  waitFor("the login", [this] { return !UserVO::getToken().empty() && !isBusy(); });
  EXPECT_EQ(dialogText(), "");
  closePopups();

  tapGame(game_id::kSam);
  run(kGameServerDelay);
  EXPECT_TRUE(isBusy());
  EXPECT_FALSE(isInLobby());
  ASSERT_TRUE(waitFor("the lobby", [this] { return isInLobby(); }));
  run(2 * kGameServerDelay + 0.5F);
  sitDown();
  ASSERT_TRUE(isAtTable());
  // Once the start button has come together.
  run(1);
  saveScreen("slow-servers-table");

  const sandbox::Room* room = sandbox().room(UserVO::userId);
  ASSERT_TRUE(room);
  ASSERT_TRUE(runUntil([&] { return room->gamesFinished() == 1; }, 600));
  pressBack();
  ASSERT_TRUE(waitFor("the lobby", [this] { return isInLobby(); }));
  // The lobby asks for the player's gold as it opens.
  EXPECT_TRUE(waitFor("the gold of the ledger", [this] { return UserVO::gold == sandbox().gold(UserVO::userId); }));
  EXPECT_EQ(dialogText(), "");
}

// A payment's busy overlay waits thirty seconds.
constexpr float kPaymentWait = 30;

class LatePayment : public ShopFixture {};

TEST_F(LatePayment, ThatComesAfterTheClientGaveUpAndThePanelClosedStillShowsAndCreditsTheGold) {
  const sandbox::ScratchCard card = welcomeCard();
  const Gold before = UserVO::gold;
  openPanel("login/iu_12.png");
  fill(box(0), card.serial);
  fill(box(1), card.pin);
  choose("t_m13", "Viettel");
  sandbox().setWebDelay("pay_card", kPaymentWait + 5);
  tapPicture("shop/b_1.png");

  ASSERT_TRUE(showsDialog("c_m120", kPaymentWait + 1));
  EXPECT_FALSE(isBusy());
  EXPECT_EQ(UserVO::gold, before);
  tapOk();
  tapPicture("room/back_icon.png");
  run(0.5F);
  ASSERT_FALSE(find<VendorPayment>());

  // The portal took the card as it came, and says so when its answer arrives.
  ASSERT_TRUE(waitFor(
      "the portal's answer", [this] { return !dialogText().empty(); }, 5));
  EXPECT_THAT(dialogText(), testing::HasSubstr("Nạp thẻ thành công"));
  EXPECT_GT(UserVO::gold, before);
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_TRUE(findText(StringUtil::formatMoneyNumber(UserVO::gold)));
  EXPECT_FALSE(isBusy());
  EXPECT_FALSE(find<VendorPayment>());
  saveScreen("late-payment");
  tapOk();
}

// Two players take turns on one device, while the portal answers some of the first one's requests only after the
// client has given up on them.
class LateAnswers : public ::testing::Test, public LoginDriver {
 protected:
  LateAnswers() : LoginDriver({.start = StartAt::LoginForm}) {
    sandbox().createAccount("lan", "cu");
    binh_ = sandbox().createAccount("binh", "moi").userId;
  }

  void logInAs(std::string_view name, std::string_view password) {
    logIn(name, password);
    waitForLogin();
    ASSERT_EQ(UserVO::name, name);
  }

  // The second player signs in while an answer to the first is held; then it arrives.
  void expectTheSecondSessionToStay(const std::string& method) {
    logInAs("binh", "moi");
    const std::string token = UserVO::getToken();
    ASSERT_TRUE(waitFor(
        "the late answer", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 40));
    run(1);
    EXPECT_EQ(UserVO::name, "binh") << method;
    EXPECT_EQ(UserVO::getToken(), token) << method;
    EXPECT_EQ(UserVO::gold, sandbox().gold(binh_)) << method;
    EXPECT_FALSE(showsLoginForm()) << method;
    EXPECT_EQ(dialogText(), "") << method;
    EXPECT_FALSE(isBusy()) << method;
  }

  void openMenuEntry(std::string_view textKey) {
    tapPicture("login/button_menu.png");
    tapText(textOf(textKey));
  }

  int binh_ = 0;
};

TEST_F(LateAnswers, OfAnOvertakenLoginAreLeftOut) {
  sandbox().setWebDelay("login", 2 * account::kFormWait);
  logIn("lan", "cu");
  ASSERT_TRUE(showsDialog("c_m120", account::kFormWait + 1));
  tapOk();
  sandbox().setWebDelay("login", 0);
  expectTheSecondSessionToStay("login");
}

TEST_F(LateAnswers, OfALogoutAreLeftOutOnceAnotherPlayerHasSignedIn) {
  logInAs("lan", "cu");
  run(3);
  sandbox().setWebDelay("logout", 20);
  openMenuEntry("t_m38");
  ASSERT_TRUE(showsDialog("c_m3022_2"));
  tapOk();
  ASSERT_TRUE(showsDialog("c_m120", 16));
  tapOk();
  // The portal has ended the session already, and the game server says so.
  tapGame(game_id::kSam);
  ASSERT_TRUE(showsDialog("c_m1012", 3));
  tapOk();
  ASSERT_TRUE(waitFor("the login form", [this] { return showsLoginForm(); }));
  expectTheSecondSessionToStay("logout");
}

TEST_F(LateAnswers, OfAPaymentAreLeftOutOnceAnotherPlayerHasSignedIn) {
  logInAs("lan", "cu");
  const sandbox::ScratchCard card = sandbox().account(UserVO::userId).cards.front();
  run(3);
  tapPicture("login/iu_12.png");
  run(0.5F);
  auto boxes = findAll<EditBox>();
  std::ranges::sort(boxes, std::greater(), [](const auto& box) { return box->getWorldBox().origin.y; });
  ASSERT_GE(boxes.size(), 2U);
  fill(boxes[0], card.serial);
  fill(boxes[1], card.pin);
  tapText(textOf("t_m13"));
  tapText("Viettel");
  sandbox().setWebDelay("pay_card", kPaymentWait + 8);
  tapPicture("shop/b_1.png");
  ASSERT_TRUE(showsDialog("c_m120", kPaymentWait + 1));
  tapOk();
  tapPicture("room/back_icon.png");
  run(0.5F);

  openMenuEntry("t_m38");
  tapOk();
  ASSERT_TRUE(waitFor("the login form", [this] { return showsLoginForm(); }));
  expectTheSecondSessionToStay("pay_card");
}

// A password that the portal changed stays changed, whatever the client did while it waited: only the new token logs
// in.
TEST_F(LateAnswers, OfAPasswordChangeStillGiveTheNewToken) {
  logInAs("lan", "cu");
  const std::string oldToken = UserVO::getToken();
  run(3);
  sandbox().setWebDelay("change_password", 2 * account::kFormWait);
  ChangePasswordLayout::open();
  submit({"cu", "moi_1", "moi_1"}, "dialog_1.png");
  ASSERT_TRUE(showsDialog("c_m120", account::kFormWait + 1));
  tapOk();
  // Tried again: the portal refuses, as the password is not "cu" any more.
  submit({"cu", "moi_1", "moi_1"}, "dialog_1.png");
  ASSERT_TRUE(waitFor(
      "both answers", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 40));
  run(1);
  closePopups();
  tapPicture("profile/icon_close.png");
  ASSERT_FALSE(find<ChangePasswordLayout>());
  EXPECT_NE(UserVO::getToken(), oldToken);
  enterLobby(game_id::kSam);
}

}  // namespace
}  // namespace cardhall::test
