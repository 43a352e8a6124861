/*
 * Plays the vote popup and the shop screens through their own buttons, with a sandbox in the
 * server's place. A tap sends a request or a host call, the answer comes some frames later, and
 * the tests then compare the gold in UserVO with fixed sums or with the sandbox's books. Claims
 * and prices live in static data, so a test that alters these does it after the opening frames
 * have run.
 */
#include <fmt/core.h>

#include "core/config/ConfigLoader.h"
#include "core/model/NewsVO.h"
#include "core/model/PaymentVO.h"
#include "engine/input/InputDispatcher.h"
#include "engine/widgets/Button.h"
#include "lobby/login/LoginView.h"
#include "shop/PaymentPopupView.h"
#include "shop/SelectPayDialog.h"
#include "shop/ShopView.h"
#include "shop/VendorPayment.h"
#include "shop/VoteView.h"
#include "tests/shop/ShopFixture.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class VoteTest : public ShopFixture {
 protected:
  void openVotes() {
    tapPicture("login/icon_gift.png");
    run(1);
    ASSERT_TRUE(find<VoteView>());
  }

  // Waits for the answer, and for the tip or the dialog that follows it.
  void claim(std::string_view button) {
    tapPicture(button);
    ASSERT_TRUE(waitFor("the answer", [this] { return !isBusy(); }));
    run(0.2F);
  }
};

TEST_F(VoteTest, ClaimsEachRewardOnceAndAgainAfterARefusal) {
  run(3);
  openVotes();
  saveScreen("vote");
  const Gold before = UserVO::gold;
  claim("help/bt_like.png");
  EXPECT_THAT(requestsOf("event_reward").back(),
              testing::Contains(std::pair<const std::string, std::string>{"action_id", "1"}));
  EXPECT_EQ(UserVO::gold, before + 20'000);
  EXPECT_FALSE(find<VoteView>());
  EXPECT_THAT(hostCalls(HostFunction::OpenApp), SizeIs(1));
  // Counts the rewards still to be taken: 1 after the like, 0 once the vote is paid too.
  EXPECT_EQ(NewsVO::getNumNotifysEvent(), 1);

  openVotes();
  EXPECT_TRUE(findPicture("login/bt_received.png"));
  sandbox().setWebFault("event_reward", sandbox::Sandbox::WebFault::Refusing);
  claim("help/bt_vote.png");
  EXPECT_TRUE(showsText(textOf("t_m67")));
  EXPECT_FALSE(NewsVO::isVoteRate(NewsVO::kVoteEvent));
  EXPECT_EQ(UserVO::gold, before + 20'000);

  sandbox().setWebFault("event_reward", sandbox::Sandbox::WebFault::None);
  // No openVotes() here: a refusal leaves the popup open, so the same button can be tried again,
  // unlike a paid claim, which closes it.
  claim("help/bt_vote.png");
  // 20,000 for the like and 30,000 for the vote; the refused try in between adds nothing.
  EXPECT_EQ(UserVO::gold, before + 50'000);
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_EQ(NewsVO::getNumNotifysEvent(), 0);
  EXPECT_THAT(hostCalls(HostFunction::OpenApp), SizeIs(2));

  openVotes();
  EXPECT_EQ(findPictures("login/bt_received.png").size(), 2);
}

// A login reply or payment data without the event reads as not taken and worth 0.
TEST_F(VoteTest, OffersAnEventThatTheDataLeavesOut) {
  run(3);
  // Erased after the run, so that data filled in at login does not put the entries back.
  NewsVO::event_rewards.erase(NewsVO::kVoteEvent);
  PaymentVO::listEventReward.erase(NewsVO::kVoteEvent);
  openVotes();
  EXPECT_TRUE(showsText(ConfigLoader::CFS("t_m63", "0")));
  const Gold before = UserVO::gold;
  claim("help/bt_vote.png");
  // The popup promised 0, so no exact sum is checked, just that the gold rises by what the server
  // pays.
  EXPECT_GT(UserVO::gold, before);
  EXPECT_FALSE(find<VoteView>());
}

// As when the busy overlay has given up and the player has closed the popup.
TEST_F(VoteTest, CreditsAClaimThatIsAnsweredOnceThePopupHasGone) {
  run(3);
  openVotes();
  const Gold before = UserVO::gold;
  // Within one frame, before the answer can come.
  const Vec2 like = findPicture("help/bt_like.png")->getWorldBox().center();
  // Raw touches, with no run() between them and close(), keep the popup's end ahead of the reply.
  InputDispatcher::getInstance().touchBegan(0, like);
  InputDispatcher::getInstance().touchEnded(0, like);
  find<VoteView>()->close();
  ASSERT_TRUE(waitFor("the answer", [this] { return !isBusy(); }));
  EXPECT_EQ(UserVO::gold, before + 20'000);
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_TRUE(NewsVO::isVoteRate(NewsVO::kLikeEvent));
}

class ShopTest : public ShopFixture {};

TEST_F(ShopTest, AsksForAnSmsByTheTileAndSendsACardByTheDialog) {
  openBrowser();
  tapPicture("room/shop_icon.png");
  run(1);
  ASSERT_TRUE(find<ShopView>());
  EXPECT_TRUE(showsText("100.000"));
  saveScreen("shop");

  tapPicture("vi/sms_15k.png");
  EXPECT_THAT(hostCalls(HostFunction::PayBySms), ElementsAre(fmt::format("[1,{}]", UserVO::userId)));

  tapPicture("vi/shop_vi_viettel.png");
  run(1);
  ASSERT_TRUE(find<ShopCard>());
  // Drops the packets gathered so far, so that the check below speaks just of the tap on the empty
  // form.
  takePackets();
  tapPicture("shop/tt_12.png");
  EXPECT_TRUE(showsText(textOf("c_m19")));
  EXPECT_THAT(takePackets(), IsEmpty());

  const sandbox::ScratchCard card = welcomeCard();
  const auto boxes = findAll<EditBox>();
  ASSERT_THAT(boxes, SizeIs(2));
  fill(box(0), card.pin);
  fill(box(1), card.serial);
  run(3.5F);
  saveScreen("shop-card");
  tapPicture("shop/tt_12.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::PayCard, Int(1), String(card.pin), String(card.serial))));
  awaitAnswer();
  EXPECT_EQ(UserVO::gold, sandboxGold());
}

// The rows are as many as the game configuration holds, whatever count it gives with them.
TEST_F(ShopTest, ShowsTheRatesThatTheConfigurationHolds) {
  run(3);
  const std::string rows = R"("1":{"money":12345,"chip":67890},"2":{"money":23456,"chip":78901})";
  // The count can hide rows but not invent them: 2000000000 still shows the two that exist, -7
  // shows none, and 1 shows 12345 but not 23456.
  for (const auto& [count, shown] : {std::pair{"2", 2}, {"2000000000", 2}, {"-7", 0}, {"1", 1}}) {
    SCOPED_TRACE(count);
    // Doubled braces are literal ones to fmt, while those inside rows come in as an argument and
    // stay single. For count 1 the text starts {"Shop_VI":{"num":1,"1":{"money":12345.
    ConfigLoader::getInstance().loadSocketConfig(fmt::format(R"({{"Shop_VI":{{"num":{},{}}}}})", count, rows));
    const auto shop = show(ShopView::create());
    shop->show();
    run(0.5F);
    EXPECT_EQ(showsText("12345"), shown >= 1);
    EXPECT_EQ(showsText("23456"), shown >= 2);
    // Otherwise the next pass could find the rows of this shop and mistake them for its own.
    shop->removeFromParent();
  }
}

// No screen opens these; a build that offers them gets them whole.
TEST_F(ShopTest, OpensTheScreensThatNoButtonReaches) {
  run(3);
  const auto tiers = show(ShopView::createStoreTiers());
  tiers->show();
  run(1);
  EXPECT_EQ(findPictures("vi/shop_vi_khung_chip.png").size(), 6);
  saveScreen("shop-tiers");
  tapPicture("vi/$44.99.png");
  EXPECT_TRUE(find<ShopView>());
  EXPECT_FALSE(find<ShopCard>());
  tiers->close();

  show(IAPView::create());
  EXPECT_TRUE(showsText("21000VND"));
  EXPECT_TRUE(showsText("Nap 10 xu"));
  saveScreen("iap");
  find<IAPView>()->close();

  show(SupportView::create())->show();
  run(1);
  saveScreen("support");
  tapPicture("help/bt_mail.png");
  tapPicture("help/icon_fanpage.png");
  EXPECT_THAT(hostCalls(HostFunction::OpenApp), SizeIs(2));
  tap(Vec2{20, 20});
  EXPECT_FALSE(find<SupportView>());

  show(SelectPayDialog::create(LoginView::getInstance()));
  run(1);
  saveScreen("pay-choice");
  tapPicture("shop/new_321.png");
  EXPECT_THAT(hostCalls(HostFunction::Purchase), ElementsAre(R"(["p",1])"));
  EXPECT_FALSE(find<SelectPayDialog>());
  // The purchase's answer brings a dialog with an OK button, which is tapped away before the
  // choice is shown a second time.
  awaitAnswer();
  tapOk();
  show(SelectPayDialog::create(LoginView::getInstance()));
  run(1);
  tapPicture("shop/n_11.png");
  run(0.5F);
  EXPECT_TRUE(find<VendorPayment>());
}

}  // namespace
}  // namespace cardhall::test
