// A scrolling grid: a table view whose cells lie in several rows or columns.
#pragma once

#include "engine/widgets/TableView.h"

namespace cardhall {

using TableViewDataSourceUtil = TableViewDataSource;
using TableViewDelegateUtil = TableViewDelegate;

// A horizontal grid has as many rows as fit its height, and fills column after column in the fill order. A vertical
// one, the default, has as many columns as fit its width, and fills row after row from the bottom up.
class MultiRowTableViewUtil : public TableView {
 public:
  static Ref<MultiRowTableViewUtil> create(TableViewDataSource& source, Size viewSize, Ref<Node> container = nullptr) {
    return make<MultiRowTableViewUtil>(source, viewSize, std::move(container));
  }
  MultiRowTableViewUtil(TableViewDataSource& source, Size viewSize, Ref<Node> container = nullptr);

  // Counts only for a grid that scrolls both ways.
  void setColCount(int columns);
  // While this is off the grid stays put, and still reports taps.
  void setEnableTouchMove(bool isEnabled) { followsTouches_ = isEnabled; }

  // Call these once the data source has gained or lost that cell.
  void insertCellAtIndex(int index);
  void removeCellAtIndex(int index);
  // Jumps to where that cell is in the lower left corner, or as near to it as the content allows.
  void goToIndex(int index);

  void touchMoved(const Touch& touch) override;
  bool wheelScrolled(Vec2 location, float notches) override;

 protected:
  // A band is what comes into view together: a column of a horizontal grid, a row of any other.
  int getCellsPerBand() const;
  float getBandThickness() const;
  bool isHorizontal() const { return getDirection() == ScrollDirection::Horizontal; }
  // The band at a point of the container; -1 before the first one.
  int bandAt(Vec2 point) const;

  Size measureContainer() const override;
  Vec2 positionOfCell(int index) const override;
  int indexAt(Vec2 point) const override;
  IndexRange indicesIn(const Rect& area) const override;

 private:
  int getBandCount() const;
  float getSlotLength() const;
  // Between a cell's place in its band and its slot counted from the left or the bottom, either way.
  int flipIfTopDown(int slot) const;

  int columns_ = 1;
  bool followsTouches_ = true;
};

}  // namespace cardhall
