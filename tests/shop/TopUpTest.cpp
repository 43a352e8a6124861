#include "com/security/network/SocketEV.h"
#include "core/text/StringUtil.h"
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
  tapPicture("login/iu_12.png");
  run(0.5F);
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

}  // namespace
}  // namespace cardhall::test
