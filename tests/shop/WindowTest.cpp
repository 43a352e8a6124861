/*
 * Walks through the shop's screens in one continuous visit, once for each window size, and checks
 * at each stop that no text sticks out of the window. The steps depend on each other: a tap needs
 * the screen that the steps before it left on show. Each stop is also saved as a picture named
 * after the screen and the size.
 */
#include <fmt/core.h>

#include "engine/text/Label.h"
#include "shop/EmailView.h"
#include "shop/GiftCard.h"
#include "shop/HistoryView.h"
#include "shop/MenuSubView.h"
#include "shop/NewsView.h"
#include "shop/ShopView.h"
#include "shop/VendorPayment.h"
#include "shop/VoteView.h"
#include "tests/shop/ShopFixture.h"
#include "ui/shell/NotifyMessage.h"

namespace cardhall::test {
namespace {

// The ticker's texts scroll through a window of their own.
bool isInTicker(const Node& node) {
  // Starts at the node itself, so the ticker counts as inside itself.
  for (const Node* ancestor = &node; ancestor; ancestor = ancestor->getParent()) {
    if (dynamic_cast<const NotifyMessage*>(ancestor)) return true;
  }
  return false;
}

// A wide window draws the design size larger; a squarer one makes the screens taller.
class ShopWindowTest : public ShopFixture, public testing::WithParamInterface<Size> {
 protected:
  // GetParam() is static, so it can be read here before the parameter base is constructed, and the
  // app starts at the right size.
  ShopWindowTest() : ShopFixture(AppOptions{.window = GetParam()}) {}

  // Every text that is shown lies whole in the window.
  void expectTextsInWindow(std::string_view screen) const {
    const Rect window{{}, winSize()};
    for (const auto& label : findAll<Label>()) {
      if (!label->isShown() || label->getString().empty() || isInTicker(*label)) continue;
      const Rect box = label->getWorldBox();
      // The box is upright, so two opposite corners inside mean that the whole box is inside.
      EXPECT_TRUE(window.contains(box.origin) && window.contains(box.origin + Vec2{box.size.width, box.size.height}))
          << screen << ": \"" << label->getString() << "\"";
    }
  }

  void saveAs(std::string_view screen) {
    expectTextsInWindow(screen);
    saveScreen(fmt::format("{}-{}x{}", screen, GetParam().width, GetParam().height));
  }
};

TEST_P(ShopWindowTest, FitsEveryShopScreen) {
  openPanel("login/iu_12.png");
  ASSERT_TRUE(find<VendorPayment>());
  saveAs("topup");
  tapPicture("login/m_232.png");
  run(0.5F);
  ASSERT_TRUE(find<GiftCard>());
  EXPECT_TRUE(showsText(textOf("t_m23")));
  saveAs("exchange");
  tapPicture("shop/history.png");
  run(1);
  ASSERT_TRUE(find<HistoryView>());
  saveAs("history");
  // Two layers to leave: the icon closes the history, then the back icon leaves the exchange below
  // it.
  tapPicture("profile/icon_close.png");
  tapPicture("room/back_icon.png");
  run(0.5F);

  tapPicture("login/button_mail.png");
  ASSERT_TRUE(
      waitFor("the mails", [this] { return find<EmailView>() && !findPictures("login/button_mail.png").empty(); }));
  run(1);
  saveAs("mail");
  tapPicture("profile/icon_close.png");

  tapPicture("login/icon_gift.png");
  run(1);
  ASSERT_TRUE(find<VoteView>());
  saveAs("vote");
  tapPicture("profile/icon_close.png");

  tapPicture("login/button_menu.png");
  ASSERT_TRUE(find<MenuSubView>());
  saveAs("submenu");
  tapText(textOf("t_m36"));
  run(1.5F);
  ASSERT_TRUE(find<NewsView>());
  saveAs("news");
  tapPicture("profile/icon_close.png");

  openBrowser();
  tapPicture("room/shop_icon.png");
  run(1);
  ASSERT_TRUE(find<ShopView>());
  saveAs("shop");
}

// One window is 16:9 and the other 4:3. The names become part of the test's, as in
// FitsEveryShopScreen/1280x960.
INSTANTIATE_TEST_SUITE_P(Windows, ShopWindowTest, testing::Values(Size{1920, 1080}, Size{1280, 960}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
}  // namespace cardhall::test
