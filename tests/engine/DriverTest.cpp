// Every other test trusts the driver to see only what a player sees, and to fail when it should.
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ScrollView.h"
#include "tests/support/Driver.h"

namespace cardhall {
namespace {

TEST(DriverTest, SeesOnlyWhatIsOnTheScreen) {
  test::Driver driver({1024, 768});
  // A 4:3 window keeps the design width of 1280 and gains height: 1280 * 768 / 1024 = 960. That is
  // why a label at y 900 can be seen.
  EXPECT_EQ(winSize(), Size(1280, 960));
  const auto label = [](std::string_view text) { return Label::create(text, "ctzip/fz.TTF", 30); };
  driver.scene().addAt(label("high up"), {640, 900});
  driver.scene().addAt(label("parked"), {10'000, 10'000});
  driver.scene().addAt(label("hidden"), {640, 360})->setVisible(false);
  const auto list = driver.show(ScrollView::create({200, 200}))->getContainer();
  // Sits on the upper edge of the 200 high list, so part of it shows. The next label, 100 higher,
  // is cut off entirely.
  list->addAt(label("half in"), {100, 200});
  list->addAt(label("clipped"), {100, 300});
  EXPECT_THAT(driver.texts(), ::testing::ElementsAre("high up", "half in"));

  list->addAt(Sprite::create("gallery/close.png"), {100, 100});
  EXPECT_TRUE(driver.findPicture("close.png"));
  // A picture is found by its whole file name, not by the end of it.
  EXPECT_FALSE(driver.findPicture("lose.png"));
}

// The gtest macro passes only if its statement causes exactly one non-fatal failure whose message
// contains the given text.
TEST(DriverTest, FailsOnAMissingAssetAndOnATapAtNothing) {
  test::Driver driver;
  EXPECT_NONFATAL_FAILURE(Sprite::create("absent.png"), "absent.png");
  EXPECT_NONFATAL_FAILURE(driver.tapText("Đồng ý"), "Đồng ý");
  EXPECT_NONFATAL_FAILURE(driver.type("a"), "edit box");
}

}  // namespace
}  // namespace cardhall
