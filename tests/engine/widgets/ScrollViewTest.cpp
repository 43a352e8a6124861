/*
 * Drives a scroll view and a table view with scripted touches, wheel turns and time steps, then
 * checks where their content ends up. World y grows upwards, so dragging a finger down makes the
 * vertical offset more negative, and offset 0 is the bottom end of the content. The table tests
 * share one list that is data source and delegate at once and tallies the callbacks it gets.
 */
#include <gmock/gmock.h>

#include "engine/assets/Image.h"
#include "engine/render/ColorLayer.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "tests/support/Driver.h"

namespace cardhall {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ScrollViewTest : public ::testing::Test {
 protected:
  ScrollViewTest() {
    view->setPosition({100, 100});
    view->setDirection(ScrollDirection::Vertical);
  }

  float offset() const { return view->getContentOffset().y; }

  // Must stay above view, whose initialiser calls it: members are built in the order they are
  // declared.
  test::Driver driver;
  Ref<ScrollView> view = driver.show(ScrollView::create({400, 400}, ColorLayer::create(color::kRed, 255, {800, 4000})));
};

TEST_F(ScrollViewTest, FollowsADragThatBeginsInsideAlongItsDirection) {
  driver.drag({600, 400}, {300, 200});
  // A move of 8 units is too short to count as a drag, and the drag before it starts at x = 600,
  // right of the view's edge at 500.
  driver.drag({300, 400}, {300, 392});
  EXPECT_EQ(offset(), 0);

  driver.drag({300, 400}, {200, 100});
  driver.run(1);
  EXPECT_NEAR(offset(), -300, 1);
  EXPECT_EQ(view->getContentOffset().x, 0);
}

TEST_F(ScrollViewTest, ASwipeCoastsUntilItRunsOutOrIsCaught) {
  driver.swipe({300, 400}, {300, 220});
  driver.run(3);
  // 20 units a tick, fading by a twentieth each tick, carry about 380 further.
  EXPECT_NEAR(offset(), -180 - 380, 10);

  driver.swipe({300, 400}, {300, 220});
  driver.press({300, 300});
  const float caught = offset();
  driver.release({300, 300});
  driver.run(1);
  EXPECT_EQ(offset(), caught);
}

TEST_F(ScrollViewTest, BouncesNoFurtherThanItsAllowanceAndComesBack) {
  float furthest = 0;
  view->scrolled.connect([&] { furthest = std::max(furthest, offset()); });
  driver.swipe({300, 110}, {300, 700});
  driver.run(1);
  EXPECT_FLOAT_EQ(furthest, 80);
  EXPECT_EQ(offset(), 0);
}

TEST_F(ScrollViewTest, TheWheelScrollsWithinRangeUnlessSomethingCoversTheView) {
  driver.wheel({300, 300}, -2);
  EXPECT_EQ(offset(), 0);
  // The lower limit is the view's height less the content's: 400 - 4000 = -3600.
  driver.wheel({300, 300}, 1000);
  EXPECT_EQ(offset(), -3600);
  driver.wheel({600, 300}, -1);
  driver.show(Layer::create())->blockTouches(-1);
  driver.wheel({300, 300}, -1);
  EXPECT_EQ(offset(), -3600);
}

TEST_F(ScrollViewTest, TwoFingersZoomAboutTheirMidpoint) {
  view->setZoomRange(1, 2);
  driver.press({250, 300}, 0);
  driver.press({300, 300}, 1);
  const Vec2 content = view->getContainer()->convertToNodeSpace({350, 300});
  // The fingers go from 50 to 200 apart, a factor of 4 that the zoom range cuts to 2, and their
  // midpoint lands on x = 350.
  driver.moveTo({450, 300}, 1);
  EXPECT_EQ(view->getZoomScale(), 2);
  EXPECT_EQ(view->getContainer()->convertToWorldSpace(content), Vec2(350, 300));
}

TEST_F(ScrollViewTest, DrawsNothingOutsideTheView) {
  const Image screen = driver.drawScreen();
  EXPECT_EQ(screen.at(498, 222).color(), color::kRed);
  EXPECT_EQ(screen.at(502, 222).color(), color::kBlack);
  EXPECT_EQ(screen.at(498, 218).color(), color::kBlack);
}

// Rows of 50 in a view of 220, whose top edge is at y = 320.
class List : public Node, public TableViewDataSource, public TableViewDelegate {
 public:
  List() {
    table->setPosition({100, 100});
    table->setDelegate(this);
  }

  Size cellSizeForTable(const TableView&) override { return {300, 50}; }
  int numberOfCellsInTableView(const TableView&) override { return count; }
  Ref<TableViewCell> tableCellAtIndex(TableView& view, int) override {
    if (auto cell = view.dequeueCell()) return cell;
    ++cellsMade;
    return TableViewCell::create();
  }
  void tableCellHighlight(TableView&, TableViewCell&) override { ++highlights; }
  void tableCellUnhighlight(TableView&, TableViewCell&) override { --highlights; }
  void tableCellTouched(TableView&, TableViewCell& cell) override {
    // The parent's reference goes first, yet the next line still writes to this list, so the list
    // has to outlive the callback.
    if (closesOnTouch) removeFromParent();
    touched.push_back(cell.getIndex());
  }

  std::vector<int> shown() const {
    std::vector<int> indices;
    for (const auto& cell : table->getDisplayedCells()) indices.push_back(cell->getIndex());
    return indices;
  }

  int count = 100'000;
  int cellsMade = 0;
  int highlights = 0;
  bool closesOnTouch = false;
  std::vector<int> touched;
  // Declared last: create is handed this object as its data source, so count already has its value
  // if it is asked for.
  Ref<TableView> table = addChild(TableView::create(*this, {300, 220}));
};

class TableViewTest : public ::testing::Test {
 protected:
  test::Driver driver;
  Ref<List> list = driver.show(make<List>());
};

TEST_F(TableViewTest, ShowsALongListWithAHandfulOfCells) {
  EXPECT_THAT(list->shown(), ElementsAre(0, 1, 2, 3, 4));
  EXPECT_EQ(list->table->cellAtIndex(0)->getWorldBox().origin, Vec2(100, 270));

  driver.swipe({200, 110}, {200, 700});
  driver.run(3);
  EXPECT_GT(list->shown().front(), 20);
  list->table->setContentOffset({});
  EXPECT_THAT(list->shown(), ElementsAre(99'995, 99'996, 99'997, 99'998, 99'999));
  // A view of 220 can touch six rows at most, as 10 + 4 * 50 + 10.
  EXPECT_LE(list->cellsMade, 6);
}

TEST_F(TableViewTest, ReloadingKeepsThePlaceAsFarAsTheRowsAllow) {
  driver.wheel({200, 200}, -2);
  // Each case starts where the one before left off. Six rows are 300 high and can scroll by 80 at
  // most, so row 1 is the first in sight; after 0 rows the place is the top again.
  const std::pair<int, std::vector<int>> cases[] = {
      {20, {2, 3, 4, 5, 6}}, {6, {1, 2, 3, 4, 5}}, {2, {0, 1}}, {0, {}}, {9, {0, 1, 2, 3, 4}}};
  for (const auto& [count, shown] : cases) {
    list->count = count;
    list->table->reloadData();
    EXPECT_EQ(list->shown(), shown) << count << " rows";
  }
}

TEST_F(TableViewTest, ATapPicksTheRowUnderItInEitherFillOrder) {
  list->count = 3;
  list->table->reloadData();
  for (const FillOrder order : {FillOrder::TopDown, FillOrder::BottomUp}) {
    list->table->setVerticalFillOrder(order);
    // Three rows fill y from 170 to 320, so 160 hits none; bottom up, the row at 310 is 2 and the
    // one at 180 is 0.
    for (const int y : {310, 180, 160}) driver.tap({200, y});
  }
  EXPECT_THAT(list->touched, ElementsAre(0, 2, 2, 0));
}

TEST_F(TableViewTest, NeitherADragNorATouchAcrossAReloadPicksARow) {
  driver.drag({200, 150}, {200, 180});
  driver.press({200, 150});
  EXPECT_EQ(list->highlights, 1);
  list->table->reloadData();
  driver.release({200, 150});
  EXPECT_THAT(list->touched, IsEmpty());
  EXPECT_EQ(list->highlights, 0);
}

TEST_F(TableViewTest, TheOwnerMayCloseItselfWhenARowIsPicked) {
  list->closesOnTouch = true;
  // Leaves the parent as the list's owner, so that removal destroys it; the handle watches without
  // keeping it alive.
  const Handle<List> handle = std::exchange(list, nullptr);
  driver.tap({200, 300});
  EXPECT_FALSE(handle);
}

}  // namespace
}  // namespace cardhall
