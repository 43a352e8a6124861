// A scrolling list of cells of one size. Only the cells in view exist; those that leave it are used again.
#pragma once

#include <map>
#include <vector>

#include "engine/widgets/ScrollView.h"

namespace cardhall {

class TableView;

inline constexpr int kNoCell = -1;

class TableViewCell : public Node {
 public:
  static Ref<TableViewCell> create() { return make<TableViewCell>(); }

  // kNoCell while the cell is not in a table.
  int getIndex() const { return index_; }

 private:
  friend class TableView;

  int index_ = kNoCell;
};

class TableViewDataSource {
 public:
  virtual ~TableViewDataSource() = default;

  virtual Size cellSizeForTable(const TableView& table) = 0;
  virtual int numberOfCellsInTableView(const TableView& table) = 0;
  // Fills and answers table.dequeueCell(), or a new cell when that is null.
  virtual Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) = 0;
};

// To hear of scrolling, connect to ScrollView::scrolled.
class TableViewDelegate {
 public:
  virtual ~TableViewDelegate() = default;

  virtual void tableCellTouched(TableView& table, TableViewCell& cell) = 0;
  virtual void tableCellHighlight(TableView&, TableViewCell&) {}
  virtual void tableCellUnhighlight(TableView&, TableViewCell&) {}
  virtual void tableCellWillRecycle(TableView&, TableViewCell&) {}
};

enum class FillOrder { TopDown, BottomUp };

// Vertical and filled from the top until told otherwise. The data source and the delegate must outlive their use, as
// the node that holds the table does. Another arrangement of cells, such as a grid, overrides the four layout functions
// and keeps the recycling and the touches.
class TableView : public ScrollView {
 public:
  static Ref<TableView> create(TableViewDataSource& source, Size viewSize) { return make<TableView>(source, viewSize); }
  TableView(TableViewDataSource& source, Size viewSize, Ref<Node> container = nullptr);

  void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
  FillOrder getVerticalFillOrder() const { return fillOrder_; }
  void setVerticalFillOrder(FillOrder order);

  // Asks the data source for everything again, keeping the distance scrolled from the top or the left. A table that has
  // never been loaded loads itself when it enters the scene.
  void reloadData();
  void updateCellAtIndex(int index);

  // A cell that has left the view, or null.
  template <class Cell = TableViewCell>
  Ref<Cell> dequeueCell() {
    return std::dynamic_pointer_cast<Cell>(takeFreeCell());
  }
  // Null unless that cell is in view.
  Ref<TableViewCell> cellAtIndex(int index) const;
  // By rising index.
  std::vector<Ref<TableViewCell>> getDisplayedCells() const;

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch& touch) override;

 protected:
  // Both ends included; they may lie outside the table.
  struct IndexRange {
    int first = 0;
    int last = kNoCell;
  };

  // The layout, in the container's space. A cell's position is its lower left corner.
  virtual Size measureContainer() const;
  virtual Vec2 positionOfCell(int index) const;
  virtual int indexAt(Vec2 point) const;
  virtual IndexRange indicesIn(const Rect& area) const;

  Size getCellSize() const { return source_.cellSizeForTable(*this); }
  int getCellCount() const { return source_.numberOfCellsInTableView(*this); }
  // A drag no longer than this still counts as a tap on the cell where it began.
  void setTapTolerance(float distance) { tapTolerance_ = distance; }

  void onEnter() override;
  void onScrolled() override;

 private:
  using Notice = void (TableViewDelegate::*)(TableView&, TableViewCell&);

  Ref<TableViewCell> takeFreeCell();
  void recycle(int index);
  Ref<TableViewCell> releaseTouchedCell();
  void tell(Notice notice, TableViewCell& cell);

  TableViewDataSource& source_;
  TableViewDelegate* delegate_ = nullptr;
  FillOrder fillOrder_ = FillOrder::TopDown;
  float tapTolerance_ = 0;
  bool isLoaded_ = false;

  std::map<int, Ref<TableViewCell>> shownCells_;
  std::vector<Ref<TableViewCell>> freeCells_;
  int touchedIndex_ = kNoCell;
};

}  // namespace cardhall
