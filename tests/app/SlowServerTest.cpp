// The client against servers that answer, but late: slower than a player would like, and now and then slower than the
// client is willing to wait. LateAnswersTest.cpp has those that outlive the session that asked.
#include <gmock/gmock.h>

#include "core/model/UserVO.h"
#include "core/text/StringUtil.h"
#include "lobby/login/PreloaderUtil.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"
#include "shop/VendorPayment.h"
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

}  // namespace
}  // namespace cardhall::test
