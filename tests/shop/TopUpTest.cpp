#include "com/security/network/SocketEV.h"
#include "core/text/StringUtil.h"
#include "lobby/login/LoginView.h"
#include "sandbox/hall/Message.h"
#include "shop/GiftCard.h"
#include "shop/PayCardRequest.h"
#include "shop/PaymentPopupView.h"
#include "shop/VendorPayment.h"
#include "tests/shop/ShopFixture.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TopUpTest : public ShopFixture {
 protected:
  void fillCard(std::string_view serial, std::string_view pin) {
    fill(box(0), serial);
    fill(box(1), pin);
  }
};

TEST_F(TopUpTest, TopsUpThroughThePortalOnceWithTheWelcomeCard) {
  const sandbox::ScratchCard card = welcomeCard();
  const Gold before = UserVO::gold;
  openPanel("login/iu_12.png");
  ASSERT_TRUE(find<VendorPayment>());
  fillCard(" " + card.serial + " ", card.pin);
  choose("t_m13", "Viettel");
  saveScreen("topup");
  tapPicture("shop/b_1.png");
  awaitAnswer();

  EXPECT_THAT(requestsOf("pay_card").back(),
              testing::IsSupersetOf({std::pair<const std::string, std::string>{"card_type", "1"},
                                     std::pair<const std::string, std::string>{"pin", card.pin},
                                     std::pair<const std::string, std::string>{"seri", card.serial}}));
  EXPECT_THAT(dialogText(), testing::HasSubstr("Nạp thẻ thành công"));
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_GT(UserVO::gold, before);
  EXPECT_TRUE(findText(StringUtil::formatMoneyNumber(UserVO::gold)));
  EXPECT_FALSE(hasLogged(card.pin));
  EXPECT_FALSE(hasLogged(card.serial));
  tapOk();

  // A second time, the card is spent.
  const Gold after = UserVO::gold;
  tapPicture("shop/b_1.png");
  awaitAnswer();
  EXPECT_EQ(dialogText(), "Thẻ này đã được sử dụng.");
  EXPECT_EQ(UserVO::gold, after);
}

TEST_F(TopUpTest, ChecksTheFormInOrderAndSendsNothingMeanwhile) {
  openPanel("login/iu_12.png");
  tapPicture("shop/b_1.png");
  EXPECT_TRUE(showsDialog("c_ca_5"));
  tapOk();
  choose("t_m13", "Mobifone");
  const std::string twenty(20, '7');
  const struct {
    std::string serial;
    std::string pin;
    const char* textKey;
  } refusals[] = {{"123", "   ", "c_ca_7"},
                  {" \t", "456", "c_ca_8"},
                  {twenty + "1", "456", "c_ca_9"},
                  {"123", twenty + "1", "c_ca_9"}};
  for (const auto& refusal : refusals) {
    fillCard(refusal.serial, refusal.pin);
    tapPicture("shop/b_1.png");
    EXPECT_TRUE(showsDialog(refusal.textKey)) << refusal.textKey;
    tapOk();
  }
  EXPECT_THAT(requestsOf("pay_card"), IsEmpty());
  // A mailed card is not typed, but could still be too long to send.
  EXPECT_FALSE(payment::submitCard(1, std::string(payment::kMaxCodeBytes + 1, '1'), "2"));
  EXPECT_TRUE(showsDialog("c_ca_9"));
  tapOk();
  EXPECT_THAT(requestsOf("pay_card"), IsEmpty());

  fillCard(twenty, twenty);
  tapPicture("shop/b_1.png");
  awaitAnswer();
  ASSERT_EQ(requestsOf("pay_card").size(), 1);
  EXPECT_EQ(requestsOf("pay_card")[0].at("card_type"), "3");
  EXPECT_THAT(dialogText(), testing::HasSubstr("Thẻ không hợp lệ"));
}

// Whatever goes wrong, the gold stays and the screen is free again.
TEST_F(TopUpTest, KeepsTheGoldAndFreesTheScreenWhenThePortalFails) {
  const sandbox::ScratchCard card = welcomeCard();
  openPanel("login/iu_12.png");
  choose("t_m13", "Viettel");
  fillCard(card.serial, card.pin);
  expectEveryPortalFaultKeepsTheGold("pay_card", "shop/b_1.png");
  EXPECT_FALSE(find<VendorPayment>());
}

TEST_F(TopUpTest, TopsUpOverTheGameServerFromALobby) {
  openLobby();
  const sandbox::ScratchCard card = welcomeCard();
  openPanel("login/iu_12.png");
  ASSERT_TRUE(find<VendorPayment>());
  choose("t_m13", "Viettel");
  fillCard(card.serial, card.pin);
  takePackets();
  tapPicture("shop/b_1.png");
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::PayCard, Int(1), String(card.pin), String(card.serial))));
  awaitAnswer();
  EXPECT_THAT(dialogText(), testing::HasSubstr("Nạp thẻ thành công"));
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_THAT(requestsOf("pay_card"), IsEmpty());
  tapOk();

  // No answer at all: the overlay gives up after 30 s.
  sandbox().setIgnored(8888);
  tapPicture("shop/b_1.png");
  EXPECT_TRUE(showsDialog("c_m120", 31));
  EXPECT_FALSE(isBusy());
  tapOk();

  // An answer that ends before its gold says so, and leaves the gold.
  const Gold before = UserVO::gold;
  tapPicture("shop/b_1.png");
  sandbox().send(sandbox::Message(8888).int32(0).text("Nạp thẻ thành công"));
  awaitAnswer();
  EXPECT_EQ(UserVO::gold, before);
  tapOk();

  // The lobby comes back when the panel goes.
  tapPicture("room/back_icon.png");
  run(0.5F);
  EXPECT_FALSE(find<VendorPayment>());
  EXPECT_TRUE(findPicture("banchoi_avai.png"));
}

class TopUpWithoutPaymentsTest : public ShopFixture {
 protected:
  TopUpWithoutPaymentsTest() : ShopFixture(AppOptions{.start = StartAt::Preloader}) {}
};

// No button opens the top-up then, but a build that offers it by other ways has no way on to the exchange.
TEST_F(TopUpWithoutPaymentsTest, HasNoExchangeTab) {
  sandbox().setConfig({"p"}, 0);
  finishLoading();
  signInAsGuest();
  run(3);
  LoginView::getInstance().joinVendorPayment();
  run(0.5F);
  ASSERT_TRUE(find<VendorPayment>());
  EXPECT_FALSE(findPicture("login/m_232.png"));
  tap(Vec2{winSize().width / 2 + 100, winSize().height - 50});
  run(0.5F);
  EXPECT_TRUE(find<VendorPayment>());
  EXPECT_FALSE(find<GiftCard>());
}

TEST_F(TopUpTest, OffersThePackagesOverThePanelAndLeavesByTheBack) {
  openPanel("login/iu_12.png");
  tapPicture("vi/t_2.png");
  run(1);
  saveScreen("packages");
  // The desktop buys at once, and the portal credits the purchase.
  for (int time = 0; time < 2; ++time) {
    tapPicture("vi/package_2.png");
    awaitAnswer();
    EXPECT_THAT(dialogText(), testing::HasSubstr("Mua gói thành công"));
    tapOk();
  }
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_THAT(hostCalls(HostFunction::Purchase), ElementsAre(R"(["p",2])", R"(["p",2])"));
  // A tap outside the frame closes it silently, and reaches nothing under it.
  const auto back = findPicture("room/back_icon.png");
  tap(back);
  EXPECT_FALSE(find<PaymentPopupView>());
  EXPECT_TRUE(find<VendorPayment>());
  run(0.5F);
  EXPECT_TRUE(find<VendorPayment>());

  tap(back);
  tap(back);
  run(0.5F);
  EXPECT_FALSE(find<VendorPayment>());
  EXPECT_TRUE(LoginView::isOnListGame);
  tapPicture("login/iu_12.png");  // The picker takes touches again.
  run(0.5F);
  EXPECT_TRUE(find<VendorPayment>());
}

}  // namespace
}  // namespace cardhall::test
