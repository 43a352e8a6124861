/*
 * Drives the exchange of gold for scratch cards from the player's side and compares the client's
 * gold with the sandbox's. A choice of vendor and award goes to the portal from the picker, but as
 * a packet to the game server from a lobby. The card won is then followed through the history into
 * a top-up, so the steps of that test build on each other. The remaining tests cover portal
 * faults, touches under a popup, and what is left after logout.
 */
#include "core/model/HistoryVO.h"
#include "core/portal/ApiPayment.h"
#include "core/text/StringUtil.h"
#include "shop/EmailView.h"
#include "shop/GiftCard.h"
#include "shop/HistoryView.h"
#include "shop/VendorPayment.h"
#include "tests/shop/ShopFixture.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class ExchangeTest : public ShopFixture {
 protected:
  // The sandbox's second award is a card of 20.000 VNĐ, for 240.000 gold.
  void chooseAward() {
    choose("t_m13", "Vinaphone");
    choose("t_m16", "20K");
  }
};

TEST_F(ExchangeTest, ExchangesFindsTheCardInTheHistoryAndTopsUpWithIt) {
  openPanel("login/m_232.png");
  ASSERT_TRUE(find<GiftCard>());
  chooseAward();
  saveScreen("exchange");
  const Gold before = UserVO::gold;
  tapPicture("shop/o23.png");
  awaitAnswer();
  EXPECT_THAT(requestsOf("change_award").back(),
              testing::IsSupersetOf({std::pair<const std::string, std::string>{"award_id", "2"},
                                     std::pair<const std::string, std::string>{"vendor_id", "2"}}));
  EXPECT_THAT(dialogText(), HasSubstr("Đổi thưởng thành công"));
  // The client's own figure must fall by the price, and the next check holds it against the
  // sandbox's balance.
  EXPECT_EQ(UserVO::gold, before - 240'000);
  EXPECT_EQ(UserVO::gold, sandboxGold());
  tapOk();

  tapPicture("shop/history.png");
  // The rows come with the portal's answer, so the detail button is awaited rather than expected
  // at once.
  ASSERT_TRUE(waitFor("the history", [this] { return !findPictures("shop/chitiet.png").empty(); }));
  EXPECT_TRUE(showsText("Vinaphone 20.000 VNĐ"));
  EXPECT_TRUE(showsText(textOf("t_m_stt_1")));
  saveScreen("history");

  // A won card is appended to the account's cards, behind the welcome mail's, which is at the
  // front.
  const sandbox::ScratchCard card = sandbox().account(UserVO::userId).cards.back();
  tap(findPictures("shop/chitiet.png").front());
  run(1);
  EXPECT_THAT(dialogText(), HasSubstr("VINAPHONE"));
  EXPECT_THAT(dialogText(), HasSubstr(card.serial));
  saveScreen("history-detail");
  tapPicture("login/iu_12.png");
  awaitAnswer();
  EXPECT_THAT(requestsOf("pay_card").back(),
              testing::IsSupersetOf({std::pair<const std::string, std::string>{"card_type", "2"},
                                     std::pair<const std::string, std::string>{"pin", card.pin}}));
  EXPECT_THAT(dialogText(), HasSubstr("Nạp thẻ thành công"));
  // The card of 20.000 VNĐ cost 240,000 and is worth 200,000 as a top-up, so the round trip ends
  // 40,000 below the start.
  EXPECT_EQ(UserVO::gold, before - 240'000 + 200'000);
}

// Unlike the top-up's, a success here is "ec" 0, which a cut-off answer also starts with.
TEST_F(ExchangeTest, KeepsTheGoldAndFreesTheScreenWhenThePortalFails) {
  openPanel("login/m_232.png");
  chooseAward();
  // The choices are made once and must survive each failure, since the helper only taps the submit
  // button again. It ends with an expired token, and that logout takes the panel away.
  expectEveryPortalFaultKeepsTheGold("change_award", "shop/o23.png");
  EXPECT_FALSE(find<GiftCard>());
}

TEST_F(ExchangeTest, ChecksBothChoicesAndSendsOverTheGameServerInALobby) {
  openLobby();
  tapPicture("login/m_232.png");
  run(0.5F);
  tapPicture("shop/o23.png");
  EXPECT_TRUE(showsDialog("c_ca_5"));
  tapOk();
  choose("t_m13", "Vinaphone");
  tapPicture("shop/o23.png");
  EXPECT_TRUE(showsDialog("c_ca_6"));
  tapOk();
  choose("t_m16", "20K");
  // Empties the record of sent packets, so that the next look holds the exchange alone.
  takePackets();
  tapPicture("shop/o23.png");
  EXPECT_THAT(takePackets(), ElementsAre(SentPacket{8900, hex("00000002 00000002 00000000")}));
  awaitAnswer();
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_THAT(requestsOf("change_award"), IsEmpty());
}

TEST_F(ExchangeTest, KeepsItsDropDownsUnderThePopupsOverIt) {
  openPanel("login/m_232.png");
  // The position is noted while the drop-down is still uncovered; the later tap lands there with
  // the mail on top.
  const Vec2 vendors = centerOfText(textOf("t_m13"));
  tapPicture("login/button_mail.png");
  run(1);
  ASSERT_TRUE(find<EmailView>());
  tap(vendors);
  EXPECT_FALSE(std::ranges::any_of(findAll<SelectBoxUtil>(), [](const auto& box) { return box->isOpen(); }));
  EXPECT_TRUE(find<EmailView>());
}

// The panel that the tab brings goes at logout like the first, and no history outlives its player.
TEST_F(ExchangeTest, LeavesNothingOfThePlayerAtLogout) {
  openPanel("login/iu_12.png");
  tapPicture("login/m_232.png");
  run(0.5F);
  EXPECT_FALSE(find<VendorPayment>());
  ASSERT_TRUE(find<GiftCard>());

  tapPicture("shop/history.png");
  // Leaves a request under way at logout. The two seconds after it give the answer time to arrive,
  // and it must not fill the emptied history.
  ApiPayment::getHistory();
  UserVO::logout();
  run(2);
  EXPECT_THAT(HistoryVO::data, IsEmpty());
  EXPECT_FALSE(find<GiftCard>());
  EXPECT_FALSE(find<HistoryView>());
  EXPECT_FALSE(showsText(textOf("t_m15")));
}

}  // namespace
}  // namespace cardhall::test
