/*
 * Follows the sandbox's welcome mail from the inbox to the top-up with the card it carries. The
 * list and the text of a mail are fetched from the portal and then kept, which the tests prove by
 * counting requests. The card itself goes to the portal from the picker and to the game server
 * from a lobby. The last test lets the list fail, then closes the inbox before its answer.
 */
#include "core/model/EmailVO.h"
#include "shop/EmailView.h"
#include "tests/shop/ShopFixture.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Serves both as the sign that the list has arrived and as the row to tap.
constexpr std::string_view kWelcomeTitle = "Quà chào mừng: thẻ nạp 20.000đ";

class MailTest : public ShopFixture {
 protected:
  void openMail() {
    run(3);
    tapPicture("login/button_mail.png");
    ASSERT_TRUE(waitFor("the mails", [this] { return findText(kWelcomeTitle) != nullptr; }));
  }

  void openWelcomeMail() {
    tapText(kWelcomeTitle);
    ASSERT_TRUE(waitFor("the mail", [this] { return find<EmailDetailView>() != nullptr; }));
    run(1);
  }
};

TEST_F(MailTest, ReadsTheWelcomeMailAndTopsUpWithItsCardThroughThePortal) {
  openMail();
  EXPECT_TRUE(showsText("Hướng dẫn cho người mới"));
  saveScreen("mail");
  // Counted before the mail is opened, as opening it lowers the number by one.
  const int unread = EmailVO::getNumEmailUnread();
  openWelcomeMail();
  EXPECT_TRUE(showsText("Xin tặng bạn một thẻ Viettel"));
  EXPECT_EQ(EmailVO::getNumEmailUnread(), unread - 1);
  saveScreen("mail-detail");

  const sandbox::ScratchCard card = welcomeCard();
  const Gold before = UserVO::gold;
  tapPicture("shop/b_1.png");
  awaitAnswer();
  EXPECT_THAT(requestsOf("pay_card").back(),
              testing::IsSupersetOf({std::pair<const std::string, std::string>{"card_type", "1"},
                                     std::pair<const std::string, std::string>{"seri", card.serial}}));
  // The mailed card of 20.000đ is credited as 200,000 gold.
  EXPECT_EQ(UserVO::gold, before + 200'000);
  EXPECT_FALSE(find<EmailDetailView>());
  tapOk();

  // The detail is kept: a second look asks nothing, and neither does a second opening.
  openWelcomeMail();
  // The count runs from the start of the test, so the one request is the first reading's.
  EXPECT_THAT(requestsOf("get_news_detail"), SizeIs(1));
  tapPicture("shop/dong_y.png");
  tapPicture("profile/icon_close.png");
  run(0.5F);
  openMail();
  EXPECT_THAT(requestsOf("get_news"), SizeIs(1));
}

TEST_F(MailTest, SendsTheMailedCardOverTheGameServerInALobby) {
  openLobby();
  tapPicture("login/button_mail.png");
  ASSERT_TRUE(waitFor("the mails", [this] { return findText(kWelcomeTitle) != nullptr; }));
  openWelcomeMail();
  const sandbox::ScratchCard card = welcomeCard();
  // Drops the packets sent on the way here; the check after the tap allows exactly one.
  takePackets();
  tapPicture("shop/b_1.png");
  // The packet carries the pin before the serial, and the fields have no names, so their order
  // matters.
  EXPECT_THAT(takePackets(), ElementsAre(sent(LobbyCommand::PayCard, Int(1), String(card.pin), String(card.serial))));
  awaitAnswer();
  EXPECT_EQ(UserVO::gold, sandboxGold());
  EXPECT_THAT(requestsOf("pay_card"), IsEmpty());
}

// An answer that comes after the inbox was closed reaches nothing.
TEST_F(MailTest, DropsAnswersForAClosedInboxAndSaysWhenThePortalIsAway) {
  // Set before the inbox is first opened, because a list already fetched would not be asked for
  // again.
  sandbox().setWebFault("get_news", sandbox::Sandbox::WebFault::Failing);
  run(3);
  tapPicture("login/button_mail.png");
  EXPECT_TRUE(showsDialog("c_m12a", 5));
  tapOk();
  EXPECT_FALSE(EmailVO::isRequestListEmail);

  sandbox().setWebFault("get_news", sandbox::Sandbox::WebFault::None);
  tapPicture("profile/icon_close.png");
  // Opened and closed with no wait between, so that the answer finds no inbox. The two seconds
  // below let it come.
  tapPicture("login/button_mail.png");
  tapPicture("profile/icon_close.png");
  run(2);
  EXPECT_FALSE(find<EmailView>());
  EXPECT_EQ(dialogText(), "");
}

}  // namespace
}  // namespace cardhall::test
