/*
 * Checks what the shop's popups share: a sound on opening, another on closing, and for some a
 * panel that springs to full size. One helper opens a popup by a chain of taps and closes it,
 * while the test leads it through the picker, the exchange panel and the room browser.
 */
#include "shop/EmailView.h"
#include "shop/HistoryView.h"
#include "shop/NewsView.h"
#include "shop/ShopView.h"
#include "shop/VoteView.h"
#include "tests/shop/ShopFixture.h"
#include "tests/ui/KitFixture.h"

namespace cardhall::test {
namespace {

using testing::Contains;

class ShopPopupTest : public ShopFixture {
 protected:
  // Opens the popup by the pictures or texts given, which the test taps in turn.
  void expectOpensAndCloses(std::initializer_list<std::string_view> taps, bool isPanelSprung) {
    // Clears earlier sounds, so that the opening sound found below belongs to this popup.
    takeSounds();
    for (const std::string_view step : taps) {
      // Pictures are told from texts by their ending alone.
      if (step.ends_with(".png")) {
        tapPicture(step);
      } else {
        tapText(step);
      }
    }
    const auto popup = find<Popup>();
    ASSERT_TRUE(popup);
    EXPECT_THAT(takeSounds(), Contains(kOpenSound));
    if (isPanelSprung) {
      // Must be read before any more time runs, while the spring is still under way.
      EXPECT_LT(popup->getPanel()->getScale(), 1.F);
      run(1.05F);
      EXPECT_FLOAT_EQ(popup->getPanel()->getScale(), 1.F);
    }
    tapPicture("profile/icon_close.png");
    run(0.5F);
    EXPECT_THAT(takeSounds(), Contains(kCloseSound));
    // Compares with the popup that was opened, since another may still be found.
    EXPECT_NE(find<Popup>(), popup);
  }
};

TEST_F(ShopPopupTest, SpringOpenWithTheirSoundAndCloseWithTheirs) {
  run(3);
  expectOpensAndCloses({"login/button_mail.png"}, false);
  expectOpensAndCloses({"login/icon_gift.png"}, true);
  expectOpensAndCloses({"login/button_menu.png", textOf("t_m36")}, true);
  openPanel("login/m_232.png");
  expectOpensAndCloses({"shop/history.png"}, false);
  tapPicture("room/back_icon.png");
  run(0.5F);

  openBrowser();
  expectOpensAndCloses({"room/shop_icon.png"}, true);
}

}  // namespace
}  // namespace cardhall::test
