/*
 * Tests the number label, the tab strip and the drop-down box as a player meets them, mostly by
 * tapping and reading the texts on screen. Label tests depend on the clock, because a count moves
 * in steps. The drop-down tests use the tap inside reaches twice over: it shows whether the box
 * took the touch, and it is also the tap that picks a row or closes the list.
 */
#include "tests/ui/KitFixture.h"
#include "ui/Kit.h"
#include "ui/widgets/NumberLabelUtil.h"
#include "ui/widgets/SelectBoxUtil.h"
#include "ui/widgets/TabUtil.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;

using NumberLabel = KitFixture;

TEST_F(NumberLabel, CountsInEqualStepsSwellsAndSettles) {
  const auto label = show(NumberLabelUtil::create(30));
  label->setEnableAnimation(true);
  label->setNumber(2'000'000);
  run(0.25F);
  // The count takes ten steps of 0.2 seconds, each a tenth of the way. After 0.25 one step is
  // done: 200K of 2M.
  EXPECT_EQ(label->getString(), "200K");
  // Setting the same goal again must not restart the count: at 1.05 seconds five steps are done,
  // which makes 1M.
  label->setNumber(2'000'000);
  run(0.8F);
  EXPECT_EQ(label->getString(), "1M");
  EXPECT_GT(label->getScale(), 1.05F);

  // A new count sets out from where the old one had got to.
  label->setNumber(0);
  run(1.05F);
  // From 1M down to 0 each step is 100K, so five steps leave 500K. A start from the old goal of 2M
  // would show 1M here.
  EXPECT_EQ(label->getString(), "500K");
  run(1.5F);
  EXPECT_EQ(label->getString(), "0");
  EXPECT_EQ(label->getScale(), 1);
}

TEST_F(NumberLabel, AJumpEndsARunningCount) {
  // The second amount equals the goal of the running count, so the jump must happen even when the
  // goal does not change.
  for (const Gold jumpTo : {Gold{7'000}, Gold{2'000'000}}) {
    const auto label = show(NumberLabelUtil::create(30));
    label->setEnableAnimation(true);
    label->setNumber(2'000'000);
    run(0.5F);
    label->setEnableAnimation(false);
    label->setNumber(jumpTo);
    run(0.5F);
    EXPECT_EQ(label->getString(), StringUtil::formatMoneyNumber(jumpTo));
    EXPECT_EQ(label->getScale(), 1);
  }
}

TEST_F(NumberLabel, KeepsLargeAmountsExact) {
  // Too large for 32 bits. The amount further down is 2^53 + 1, the first whole number that a
  // double cannot hold, so a count done in floating point would end one off.
  const auto label = show(NumberLabelUtil::create(5'000'000'001, 30));
  EXPECT_EQ(label->getString(), "5000000001");
  label->setEnableAnimation(true);
  label->setAnimationTime(0.05F);
  label->setNumber(9'007'199'254'740'993);
  run(0.1F);
  label->setMoneyFormat(false);
  EXPECT_EQ(label->getString(), "9.007.199.254.740.993");
}

using Tabs = KitFixture;

TEST_F(Tabs, LineUpAndShowOneAreaAtATime) {
  const auto strip = show(TabViewUtil::create());
  std::vector<std::string> events;
  strip->tabSelected.connect([&](int index) { events.push_back("tab " + std::to_string(index)); });
  for (const int width : {100, 120, 80}) {
    const auto look = [width] { return ColorLayer::create(color::kRed, kOpaque, {width, 40}); };
    const auto tab = make<TabUtil>(look(), look());
    const auto onTap = [&events, width] { events.push_back("in " + std::to_string(width)); };
    // Every area has its button in the same place, so one tap there tells which area is showing.
    // The width is captured by value because the loop variable is gone by then.
    addMenu(*tab->getArea())->addAt(ButtonUtil::createOkButton(color::kGrey, onTap), {600, 400});
    strip->addTab(tab);
  }
  strip->setTabGap(10);
  strip->setTabPosition({20, 100});
  // The left edge is 20, plus the tabs of 100 and 120, plus a gap of 10 after each: 260.
  EXPECT_EQ(strip->getTabAt(2)->getButton()->getWorldBox().origin, Vec2(260, 115));

  for (const int index : {0, 1, 1, 0}) {
    tap(strip->getTabAt(index)->getButton());
    tap({600, 400});
  }
  // Only a change is reported: tapping tab 0 at the start, or tab 1 a second time, adds no "tab"
  // entry, though the area's button still answers.
  EXPECT_THAT(events, ElementsAre("in 100", "tab 1", "in 120", "in 120", "tab 0", "in 100"));
}

class DropDown : public KitFixture {
 protected:
  DropDown() {
    box->setData({{1, "Viettel"}, {2, "Mobifone"}, {3, "Vinaphone"}, {4, "Gate"}});
    // The box member is declared below but is initialised before this body runs, so it can be used
    // here.
    box->setTouchPriority(-10000);
  }

  Ref<SelectBoxUtil> box =
      scene().addAt(SelectBoxUtil::create("contentUI/common/dialog/dialog_1.png", "Nhà mạng", 200), {640, 600});
};

TEST_F(DropDown, OpensOnATapAndClosesOnAChoice) {
  EXPECT_TRUE(reaches(0, {640, 500}));
  EXPECT_EQ(box->getSelectedIndex(), SelectBoxUtil::kNoSelection);

  tap(box);
  EXPECT_THAT(texts(), ElementsAre("Viettel", "Mobifone", "Vinaphone", "Gate", "Nhà mạng"));
  EXPECT_EQ(findPicture("common/bg.png")->getHeight(), 4 * box->getHeight());
  // This tap also makes the choice: the open list keeps it from the probe and takes the row under
  // it.
  EXPECT_FALSE(reaches(-9000, findText("Vinaphone")->getWorldBox().center()));
  EXPECT_EQ(box->getSelectData().id, 3);
  EXPECT_THAT(texts(), ElementsAre("Vinaphone"));
}

TEST_F(DropDown, ATapOutsideClosesItButADragOutOfTheListDoesNot) {
  tap(box);
  // The drag begins on a row and ends outside the list. It counts neither as a choice nor as a tap
  // outside.
  drag({640, 500}, {100, 400});
  EXPECT_TRUE(box->isOpen());
  // The tap that closes the list is used up by it and does not reach what lies below.
  EXPECT_FALSE(reaches(0));
  EXPECT_FALSE(box->isOpen());
  EXPECT_EQ(box->getSelectedIndex(), SelectBoxUtil::kNoSelection);
}

TEST_F(DropDown, NewRowsKeepAChoiceOnlyWhileItMeansTheSame) {
  // A choice lives on if the same index still holds the same id. Index 1 with id 2 survives its
  // new name, and the caption follows. Swapping the rows puts id 1 there, so the choice is dropped
  // although id 2 is still in the list.
  const std::vector<std::pair<std::vector<st_Vendor>, std::string>> rowsAndCaptions{
      {{{1, "Viettel"}, {2, "Mobi"}}, "Mobi"}, {{{2, "Mobi"}, {1, "Viettel"}}, "Nhà mạng"}, {{}, "Nhà mạng"}};
  for (const auto& [rows, caption] : rowsAndCaptions) {
    tap(box);
    // Row n lies n + 1 box heights below the box, so two heights down is index 1.
    tap({640, 600 - 2 * box->getHeight()});
    ASSERT_EQ(box->getSelectedIndex(), 1);
    box->setData(rows);
    EXPECT_THAT(texts(), ElementsAre(caption));
  }
  EXPECT_EQ(box->getSelectData().name, "");
}

}  // namespace
}  // namespace cardhall::test
