/*
 * Checks the money pictures, the countdown, the start button and the table's top bar, each on its
 * own. `watchCountdown` samples the screen in the middle of each second, well away from the
 * moments when the number changes, and `picturesOf` turns a drawn number back into the names of
 * its pictures.
 */
#include <limits>

#include "tests/ui/TableKitFixture.h"
#include "ui/table/CountDownEffect.h"
#include "ui/table/StartButton.h"
#include "ui/table/TableInfoView.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;

class TableWidgets : public TableKitFixture {
 protected:
  // What the countdown shows in the middle of each of the next seconds.
  std::vector<std::string> watchCountdown(int seconds) {
    std::vector<std::string> seen;
    while (seconds-- > 0) {
      run(0.5F);
      const auto number = find<BonusNum>();
      // An empty string stands for a second without a number on screen.
      seen.push_back(number ? number->getString() : "");
      run(0.5F);
    }
    return seen;
  }
};

// Every child must be a Sprite, for the cast is unchecked. Folder and extension are stripped,
// which leaves for instance plus_1.
std::vector<std::string> picturesOf(const Ref<BonusNum>& number) {
  std::vector<std::string> names;
  for (const auto& glyph : number->getChildren()) {
    const std::string& path = static_cast<Sprite&>(*glyph).getPictureName();
    const std::string file = path.substr(path.rfind('/') + 1);
    names.push_back(file.substr(0, file.rfind('.')));
  }
  return names;
}

TEST_F(TableWidgets, MoneyIsSpelledInWinningOrLosingPictures) {
  EXPECT_THAT(picturesOf(BonusNum::createBonusNum(1500)),
              ElementsAre("plus_+", "plus_1", "dot_+", "plus_5", "plus_0", "plus_0"));
  EXPECT_THAT(picturesOf(BonusNum::createBonusNum(-20)), ElementsAre("lose_-", "lose_2", "lose_0"));
  // Nothing was won or lost, in every game's digits.
  EXPECT_THAT(picturesOf(BonusNum::createBonusNum(0)), ElementsAre("lose_0"));
  EXPECT_THAT(picturesOf(BonusNum::createBonusNum(0, kTightMoneyDigits)), ElementsAre("lose_0"));
  EXPECT_EQ(BonusNum::createBonusNum(-9'876'543'210)->getString(), "-9.876.543.210");
  // The lowest Gold has no positive counterpart in its type; what is shown stops at 10^16.
  EXPECT_EQ(BonusNum::createBonusNum(std::numeric_limits<Gold>::min())->getString(), "-10.000.000.000.000.000");
  EXPECT_EQ(BonusNum::createBonusNum(-20)->getWidth() - BonusNum::createBonusNum(-20, kTightMoneyDigits)->getWidth(),
            15);
}

// The display stops at 999 while the count goes on beneath it. The first number holds for two
// seconds, so a start at 1001 runs 1001, 1001, 1000, 999, 998, of which the first four read 999.
TEST_F(TableWidgets, ACountdownHoldsItsFirstNumberAndCallsBackAfterZero) {
  const auto countdown = CountDownEffect::create();
  int ends = 0;
  countdown->setCallbackFunc([&] { ++ends; });
  countdown->start(1001, scene());
  EXPECT_THAT(watchCountdown(5), ElementsAre("999", "999", "999", "999", "998"));

  countdown->start(2, scene());
  EXPECT_THAT(watchCountdown(3), ElementsAre("2", "2", "1"));
  EXPECT_EQ(ends, 0);
  EXPECT_THAT(watchCountdown(3), ElementsAre("0", "", ""));
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(countdown->getParent(), nullptr);
}

TEST_F(TableWidgets, LiengsCountdownFromZeroStartsBlank) {
  CountDownEffect::create(kLiengCountDown)->start(0, scene());
  EXPECT_THAT(watchCountdown(3), ElementsAre("", "0", ""));
}

TEST_F(TableWidgets, TheStartButtonAnswersOneWholeTapWhileEnabled) {
  const auto button = scene().addAt(StartButton::create(), anchor::kBottomLeft, {0, 360});
  const Vec2 middle{640, 430};
  int starts = 0;
  button->setTouchFunc([&] { ++starts; });
  EXPECT_TRUE(reaches(0, middle));

  button->disable();
  run(0.2F);
  button->enable();
  run(0.5F);
  EXPECT_TRUE(reaches(0, {100, 430}));
  // A touch that begins on the button but ends elsewhere starts nothing and leaves the button with
  // its plain look.
  drag(middle, {640, 100});
  run(0.5F);
  EXPECT_EQ(button->getColor(), color::kWhite);
  EXPECT_TRUE(findPicture("BAT.png"));

  takeSounds();
  // The callback comes a while after the tap, so `starts` is still 0 below, and the second tap
  // must not add another.
  tap(middle);
  tap(middle);
  EXPECT_EQ(starts, 0);
  run(0.5F);
  EXPECT_EQ(starts, 1);
  EXPECT_FALSE(button->isVisible());
  EXPECT_THAT(takeSounds(), ElementsAre(kClickSound));

  // A silenced button still starts.
  button->setSilent(true);
  button->enable();
  run(0.5F);
  tap(middle);
  run(0.5F);
  EXPECT_EQ(starts, 2);
  EXPECT_THAT(takeSounds(), testing::IsEmpty());
}

TEST_F(TableWidgets, TheTopBarNamesTheTableAndLeadsOut) {
  const auto bar = show(TableInfoView::create());
  tapPicture("back_icon.png");
  // Table 0 is shown as number 1, and a stake of 5000 as 5K.
  bar->setValue(5000, 0);
  EXPECT_THAT(texts(), ElementsAre("Bàn: 1", "Cược: 5K"));

  int quits = 0;
  bar->setQuitCallback([&] { ++quits; });
  tapPicture("back_icon.png");
  EXPECT_EQ(quits, 1);
}

}  // namespace
}  // namespace cardhall::test
