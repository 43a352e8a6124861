/*
 * Drives a two-row MenuView by itself, without the rest of the client. The rows cannot be found
 * until show(), a held row changes colour, and a touch beside the rows hides the menu.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "lobby/popupmenu/MenuView.h"
#include "tests/support/Driver.h"

namespace cardhall::test {
namespace {

TEST(MenuViewTest, StacksItsRowsAndHidesOnATouchBesideThem) {
  Driver driver;
  const auto menu = driver.show(MenuView::create());
  std::vector<Ref<MenuItem>> rows;
  for (const char* caption : {"Một", "Hai"}) {
    rows.push_back(MenuItem::create("contentUI/common/login/chat_bg.png", {200, 50},
                                    Sprite::create("contentUI/common/rank/coin.png"), caption));
    menu->addItem(rows.back());
  }
  menu->setMenuPosition({640, 360});
  EXPECT_FALSE(driver.findText("Một"));

  menu->show(true);
  EXPECT_EQ(rows[1]->getPosition(), Vec2(25, 55));
  // Two rows of 200 by 50 make 200 by 100; the panel adds 20 each way.
  EXPECT_EQ(rows[1]->getParent()->getContentSize(), Size(220, 120));

  const Vec2 onRow = rows[1]->getWorldBox().center();
  driver.press(onRow);
  EXPECT_EQ(rows[0]->getColor(), color::kWhite);
  EXPECT_EQ(rows[1]->getColor(), color::kBlack);
  driver.release(onRow);
  EXPECT_EQ(rows[1]->getColor(), color::kWhite);
  EXPECT_TRUE(menu->isVisible());

  driver.tap({10, 10});
  EXPECT_FALSE(menu->isVisible());
  // The row's old place must no longer react once the menu is hidden.
  driver.press(onRow);
  EXPECT_EQ(rows[1]->getColor(), color::kWhite);
}

}  // namespace
}  // namespace cardhall::test
