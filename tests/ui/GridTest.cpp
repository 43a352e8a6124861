/*
 * Drives the multi-row grid and its paged variant with taps, drags and swipes. The fixture is both
 * data source and delegate: a grid asks it for the cell size, the count and the cells, and reports
 * touched cells back to it. Tests steer a grid by changing cellSize and count, then read touched,
 * created and the scroll offset. Values that shape the first layout have to be set before the grid
 * is shown.
 */
#include "tests/ui/KitFixture.h"
#include "ui/widgets/PageView.h"

namespace cardhall::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Grid : public KitFixture, public TableViewDataSourceUtil, public TableViewDelegateUtil {
 protected:
  // By default like the game picker: two rows of four in view, filled from the top.
  Ref<PageView> showPages() {
    return showGrid(PageView::create(*this, {980, 540}), ScrollDirection::Horizontal, FillOrder::TopDown);
  }
  Ref<MultiRowTableViewUtil> showGrid(ScrollDirection direction, FillOrder order = FillOrder::TopDown,
                                      Size view = {980, 540}) {
    return showGrid(MultiRowTableViewUtil::create(*this, view), direction, order);
  }
  // Keeps the concrete type, so showPages gets its PageView back with the page calls. The layout
  // settings and the delegate are in place before the grid joins the scene.
  template <class T>
  Ref<T> showGrid(Ref<T> grid, ScrollDirection direction, FillOrder order) {
    grid->setDirection(direction);
    grid->setVerticalFillOrder(order);
    grid->setDelegate(this);
    return show(grid);
  }

  Size cellSizeForTable(const TableView&) override { return cellSize; }
  int numberOfCellsInTableView(const TableView&) override { return count; }
  // Hands out a used cell when the table has one and counts the ones it has to make, which lets a
  // test limit them. The index is not written to the cell here, so tableCellTouched relies on the
  // grid having done that.
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override {
    EXPECT_TRUE(index >= 0 && index < count) << index;
    if (auto cell = table.dequeueCell()) return cell;
    ++created;
    return TableViewCell::create();
  }
  void tableCellTouched(TableView&, TableViewCell& cell) override { touched.push_back(cell.getIndex()); }

  Size cellSize{236, 250};
  int count = 20;
  int created = 0;
  std::vector<int> touched;
};

TEST_F(Grid, CellsLieWhereTapsFindThem) {
  struct Case {
    ScrollDirection direction;
    FillOrder order;
    // Expected positions of cells 0, 1 and 2. Across, a column fills before the next one starts.
    // In the vertical case the 550 wide view gives each of two columns 275, so a 250 wide cell
    // sits 12.5 in, at 12.5 and 287.5.
    std::array<Vec2, 3> corners;
  };
  cellSize = {250, 250};
  count = 4;
  for (const Case& layout :
       {Case{ScrollDirection::Horizontal, FillOrder::TopDown, {{{0, 250}, {0, 0}, {250, 250}}}},
        Case{ScrollDirection::Horizontal, FillOrder::BottomUp, {{{0, 0}, {0, 250}, {250, 0}}}},
        Case{ScrollDirection::Vertical, FillOrder::TopDown, {{{12.5, 0}, {287.5, 0}, {12.5, 250}}}}}) {
    const auto grid = showGrid(layout.direction, layout.order, {550, 540});
    for (int index = 0; index < 3; ++index) {
      EXPECT_EQ(grid->cellAtIndex(index)->getPosition(), layout.corners[index]) << index;
      tap(grid->cellAtIndex(index)->convertToWorldSpace({125, 125}));
    }
    // The strip of the view that the two rows leave free.
    tap({100, layout.direction == ScrollDirection::Horizontal ? 520 : 20});
    // The fourth tap must add nothing: two rows of 250 leave 40 of the 540 free. The exchange also
    // empties the list for the next layout.
    EXPECT_THAT(std::exchange(touched, {}), ElementsAre(0, 1, 2));
    grid->removeFromParent();
  }
}

TEST_F(Grid, OnlyAGridThatScrollsBothWaysTakesItsColumnCount) {
  const auto both = showGrid(ScrollDirection::Both);
  both->setColCount(10);
  // Twenty cells in 10 columns make 2 rows: 10 * 236 = 2360 wide and 2 * 250 = 500 high.
  EXPECT_EQ(both->getContainerSize(), Size(2360, 500));
  const auto across = showGrid(ScrollDirection::Horizontal, FillOrder::TopDown, {980, 260});
  across->setColCount(10);
  across->reloadData();
  // A height of 260 has room for one row, so all 20 cells stand side by side: 20 * 236 = 4720. The
  // column count of 10 changes nothing, even after a reload.
  EXPECT_EQ(across->getContainerSize(), Size(4720, 250));
}

TEST_F(Grid, AHundredThousandCellsNeedAScreenfulOfNodes) {
  count = 100'000;
  const auto grid = showGrid(ScrollDirection::Horizontal);
  for (int swipes = 0; swipes < 5; ++swipes) {
    swipe({900, 300}, {100, 300});
    run(2);
    const Rect area = grid->getVisibleArea();
    // Each column holds two cells, so column c has the indices 2c and 2c + 1. With the left edge
    // at 500, the division gives column 2 and the first cell is 4. The right edge is then at 1480,
    // in column 6, and the last cell is 13.
    EXPECT_EQ(grid->getDisplayedCells().front()->getIndex(), 2 * static_cast<int>(area.left() / 236));
    EXPECT_EQ(grid->getDisplayedCells().back()->getIndex(), 2 * static_cast<int>(area.right() / 236) + 1);
  }
  // Five swipes of 800 cover 4000 by themselves, so going further shows that the grid coasts after
  // the finger lifts.
  EXPECT_LT(grid->getContentOffset().x, -4000);

  grid->goToIndex(99'999);
  tap({970, 10});
  EXPECT_THAT(touched, ElementsAre(99'999));
  // A view 980 wide can touch at most 6 columns of 236, which is 12 cells. Everything beyond that
  // has to come from reuse.
  EXPECT_LE(created, 12);
}

TEST_F(Grid, AShortDragIsStillATapAndALockedGridOnlyTaps) {
  const auto grid = showGrid(ScrollDirection::Horizontal);
  drag({400, 100}, {350, 100});
  // Both ends of the 50 long drag lie in column 1, from 236 to 472, and y 100 is in the lower row:
  // index 2 * 1 + 1 = 3.
  EXPECT_THAT(std::exchange(touched, {}), ElementsAre(3));
  drag({400, 100}, {300, 100});
  EXPECT_THAT(touched, IsEmpty());

  grid->goToIndex(0);
  grid->setEnableTouchMove(false);
  drag({400, 100}, {100, 100});
  wheel({400, 100}, -3);
  EXPECT_EQ(grid->getContentOffset(), Vec2());
  // The locked grid counts the long drag as a tap on the cell where it began. Its end at x 100
  // lies in column 0.
  EXPECT_THAT(touched, ElementsAre(3));
}

TEST_F(Grid, FollowsItsSourceDownToNothing) {
  count = 2;
  const auto grid = showGrid(ScrollDirection::Horizontal);
  // The source changes before the grid is told. The loop below keeps that order too: with 3 cells,
  // --count makes it 2 first and then index 2 is removed.
  ++count;
  grid->insertCellAtIndex(0);
  EXPECT_EQ(grid->getDisplayedCells().size(), 3U);
  while (count > 0) grid->removeCellAtIndex(--count);
  tap({100, 300});
  EXPECT_THAT(grid->getDisplayedCells(), IsEmpty());
  EXPECT_THAT(touched, IsEmpty());
}

TEST_F(Grid, SwipesTurnWholePagesAndStopAtBothEnds) {
  const auto pages = showPages();
  EXPECT_EQ(pages->getCellNumPerPage(), 8);
  // Twenty cells at 8 a page fill pages 0 and 1 and leave 4 for page 2.
  EXPECT_EQ(pages->getLastPage(), 2);
  // The first swipe pulls back from page 0 and the fourth pushes on from page 2. Neither may
  // change the page.
  const std::vector<std::pair<float, int>> swipesAndPages{{200, 0},  {-200, 1}, {-200, 2},
                                                          {-200, 2}, {200, 1},  {200, 0}};
  for (const auto& [distance, page] : swipesAndPages) {
    swipe({500, 300}, {500 + distance, 300});
    run(1);
    EXPECT_EQ(pages->getCurrentPage(), page);
    // A page is four columns wide, 4 * 236 = 944, not the view's 980. Page 2 starts at 1888, which
    // is further than the 2360 wide content would need to scroll to show its end.
    EXPECT_EQ(pages->getContentOffset(), Vec2(-944 * page, 0));
    EXPECT_TRUE(pages->cellAtIndex(8 * page));
  }

  // A swipe of 110 moves the cells but turns no page, and the grid then stays where it was left.
  swipe({500, 300}, {390, 300});
  const Vec2 left = pages->getContentOffset();
  run(1);
  EXPECT_LT(left.x, -90);
  EXPECT_EQ(pages->getContentOffset(), left);
  EXPECT_THAT(touched, IsEmpty());
}

TEST_F(Grid, ALastPageThatIsNotFullSurvivesAReload) {
  const auto pages = showPages();
  // A page number beyond the end is cut to the last page, 2.
  EXPECT_EQ(pages->floatToPage(9), 2);
  run(1);
  pages->reloadData();
  EXPECT_EQ(pages->getCurrentPage(), 2);
  EXPECT_EQ(pages->prevPage(), 1);

  count = 0;
  // No reload comes after the count drops to 0, so the page call itself has to ask the source
  // again.
  EXPECT_EQ(pages->nextPage(), 0);
  run(1);
  EXPECT_EQ(pages->getContentOffset(), Vec2());
}

}  // namespace
}  // namespace cardhall::test
