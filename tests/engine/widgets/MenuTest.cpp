/*
 * Checks which button a touch activates, and when it activates none. The driver presses, moves and
 * lifts fingers, and each button adds its name to a shared list, so both the choice and the order
 * of taps can be compared. A touch belongs to the menu where it began, not to one button, and it
 * ends without a tap if the menu or button stops being usable in between.
 */
#include <gmock/gmock.h>

#include "engine/input/InputDispatcher.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Driver.h"

namespace cardhall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A plain node gives the button nothing but its size: a button at (100, 100) covers 50 to 150 both
// ways.
Ref<Node> square() {
  auto look = Node::create();
  look->setContentSize({100, 100});
  return look;
}

class MenuTest : public ::testing::Test {
 protected:
  Ref<Button> addButton(Menu& to, const std::string& name, Vec2 position) {
    return to.addAt(Button::create(square(), square(), [this, name] { taps.push_back(name); }), position);
  }

  test::Driver driver;
  std::vector<std::string> taps;
  // These members are built in order: the menu needs the driver, and the buttons need the menu.
  Ref<Menu> menu = driver.show(Menu::create());
  Ref<Button> left = addButton(*menu, "left", {100, 100});
  Ref<Button> right = addButton(*menu, "right", {300, 100});
};

TEST_F(MenuTest, ActivatesTheButtonThatTheFingerIsLiftedFrom) {
  driver.press({100, 100});
  EXPECT_TRUE(left->getPressedLook()->isVisible());
  EXPECT_FALSE(left->getNormalLook()->isVisible());
  driver.press({300, 100}, 1);
  driver.release({300, 100}, 1);
  EXPECT_THAT(taps, IsEmpty()) << "a second finger is ignored";

  // The finger went down on the left button, but the one under it when it is lifted counts.
  driver.moveTo({300, 100});
  EXPECT_FALSE(left->isPressed());
  driver.release({300, 100});
  EXPECT_THAT(taps, ElementsAre("right"));
  EXPECT_TRUE(right->getNormalLook()->isVisible());

  // The first drag ends in the gap between the buttons. The second starts there, so the menu does
  // not take the touch and the button at its end stays quiet.
  driver.drag({100, 100}, {200, 100});
  driver.drag({200, 100}, {100, 100});
  EXPECT_THAT(taps, ElementsAre("right"));
}

TEST_F(MenuTest, TheTopmostUsableButtonTakesTheTap) {
  const auto cover = addButton(*menu, "cover", {100, 100});
  // A larger priority number is asked later, so this menu gets only what the first one lets
  // through.
  addButton(*driver.show(Menu::create(kMenuTouchPriority + 1)), "behind", {100, 100});

  // The four taps hit the same spot. A disabled or hidden button passes the tap on to the next one
  // below, and a hidden menu does so for its buttons even if they are enabled.
  driver.tap(left);
  cover->setEnabled(false);
  driver.tap(left);
  left->setVisible(false);
  driver.tap(left);
  cover->setEnabled(true);
  menu->setVisible(false);
  driver.tap(left);
  EXPECT_THAT(taps, ElementsAre("cover", "left", "behind", "behind"));
}

TEST_F(MenuTest, APressComesToNothingWhenTheButtonIsTakenAway) {
  // The removal stands last, since the loop restores the other states but does not put the button
  // back.
  const Callback ways[] = {[&] { InputDispatcher::getInstance().cancelTouches(); }, [&] { left->setEnabled(false); },
                           [&] { menu->setVisible(false); }, [&] { menu->setTouchEnabled(false); },
                           [&] { left->removeFromParent(); }};
  for (const Callback& takeAway : ways) {
    left->setEnabled(true);
    menu->setVisible(true);
    menu->setTouchEnabled(true);
    driver.press({100, 100});
    ASSERT_TRUE(left->isPressed());
    takeAway();
    driver.release({100, 100});
    EXPECT_FALSE(left->isPressed());
  }
  EXPECT_THAT(taps, IsEmpty());
}

TEST_F(MenuTest, AButtonMayDestroyItsOwnMenu) {
  // The handle does not keep the menu alive, so it can tell at the end whether the menu is gone.
  const Handle<Menu> handle = menu;
  // The string is long enough to lie on the heap in common libraries. It is read after the menu
  // and buttons are let go, so the callback has to outlive the button that runs it.
  left->setCallback([this, farewell = std::string(40, 'x')] {
    std::exchange(menu, nullptr)->removeFromParent();
    left = right = nullptr;
    taps.push_back(farewell);
  });
  driver.tap({100, 100});
  EXPECT_EQ(taps.size(), 1U);
  EXPECT_FALSE(handle);
}

TEST_F(MenuTest, TheTouchAreaFollowsScaleEnlargementAndClipping) {
  // Half the size covers only 75 to 125, so 140 misses.
  left->setScale(0.5);
  driver.tap({140, 100});
  // 140 wide about x = 300 reaches from 230 to 370, so 235 hits outside the button's look.
  right->setTouchArea({140, 100});
  driver.tap({235, 100});

  const auto view = driver.show(ScrollView::create({200, 200}));
  view->setPosition({600, 0});
  // The button covers 750 to 850, but the view ends at 800: a tap at 830 is clipped away and one
  // at 770 arrives.
  addButton(*view->getContainer()->addChild(Menu::create()), "clipped", {200, 100});
  driver.tap({830, 100});
  driver.tap({770, 100});
  EXPECT_THAT(taps, ElementsAre("right", "clipped"));
}

}  // namespace
}  // namespace cardhall
