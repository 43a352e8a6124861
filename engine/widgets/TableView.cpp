/*
 * Keeps cells only for the rows in view. A move of the content reaches onScrolled, which recycles
 * cells that have left and asks the source for those that came in; reloadData recycles all,
 * measures anew and moves the content to start this over. shownCells_ is ordered by index, so
 * leavers are taken off at its two ends. A touched cell is remembered by index, and a long enough
 * drag, a second finger or recycling gives it up before it can count as a tap.
 */
#include "engine/widgets/TableView.h"

#include <algorithm>

namespace cardhall {
namespace {

// Which cell of a row of `count` lies at that distance from its start: -1 before the first, `count` behind the last.
int slotAt(float distance, float cellLength, int count) {
  if (cellLength <= 0) return kNoCell;
  // With 5 cells of 40, a distance of 100 gives 2, -10 gives -1 and 230 gives 5. Clamping comes
  // before the cast, because casting a value too large for an int is undefined.
  return static_cast<int>(std::clamp(std::floor(double{distance} / cellLength), -1.0, static_cast<double>(count)));
}

}  // namespace

TableView::TableView(TableViewDataSource& source, Size viewSize, Ref<Node> container)
    : ScrollView(viewSize, std::move(container)), source_(source) {
  setDirection(ScrollDirection::Vertical);
}

void TableView::setVerticalFillOrder(FillOrder order) {
  if (std::exchange(fillOrder_, order) != order && !shownCells_.empty()) reloadData();
}

void TableView::onEnter() {
  if (!isLoaded_) reloadData();
}

void TableView::reloadData() {
  while (!shownCells_.empty()) recycle(shownCells_.begin()->first);

  Vec2 offset = getContentOffset();
  // Keeps the distance from the top, so it is taken before the container is resized. With a view
  // of 300 over 1000 of content, an offset of -600 is 100 below the top; at 1200 it becomes -800.
  // The first load starts at the top.
  const float belowTop = std::exchange(isLoaded_, true) ? offset.y - getMinContainerOffset().y : 0;
  setContainerSize(measureContainer());
  if (getDirection() == ScrollDirection::Horizontal) {
    offset = {clampOffset(offset).x, 0};
  } else {
    offset = clampOffset({offset.x, getMinContainerOffset().y + belowTop});
  }
  moveContent(offset);
}

void TableView::onScrolled() {
  if (!isLoaded_) return;
  const IndexRange inView = indicesIn(getVisibleArea());
  // The ends may be -1 or the cell count. When the view lies wholly off the cells, first exceeds
  // last, and all of them are recycled.
  const int first = std::max(inView.first, 0);
  const int last = std::min(inView.last, getCellCount() - 1);

  while (!shownCells_.empty() && shownCells_.begin()->first < first) recycle(shownCells_.begin()->first);
  while (!shownCells_.empty() && shownCells_.rbegin()->first > last) recycle(shownCells_.rbegin()->first);
  for (int index = first; index <= last; ++index) {
    if (!shownCells_.contains(index)) updateCellAtIndex(index);
  }
}

void TableView::updateCellAtIndex(int index) {
  if (index < 0 || index >= getCellCount()) return;
  recycle(index);
  const Ref<TableViewCell> cell = source_.tableCellAtIndex(*this, index);
  // The place stays empty, and the next scroll with it in view asks again.
  if (!cell) return;
  cell->index_ = index;
  shownCells_[index] = cell;
  getContainer()->addAt(cell, anchor::kBottomLeft, positionOfCell(index));
}

void TableView::recycle(int index) {
  const Ref<TableViewCell> cell = cellAtIndex(index);
  if (!cell) return;
  // Whatever takes this place is not what the finger went down on.
  if (index == touchedIndex_) releaseTouchedCell();
  // Out of the map before the delegate hears of it, but with its index still set for the delegate
  // to read. The local reference keeps the cell alive meanwhile.
  shownCells_.erase(index);
  tell(&TableViewDelegate::tableCellWillRecycle, *cell);
  cell->index_ = kNoCell;
  cell->removeFromParent();

  // A data source that never dequeues must not make the list grow for ever.
  constexpr std::size_t kMaxFreeCells = 128;
  if (freeCells_.size() < kMaxFreeCells) freeCells_.push_back(cell);
}

Ref<TableViewCell> TableView::takeFreeCell() {
  if (freeCells_.empty()) return nullptr;
  Ref<TableViewCell> cell = std::move(freeCells_.front());
  freeCells_.erase(freeCells_.begin());
  return cell;
}

Ref<TableViewCell> TableView::cellAtIndex(int index) const {
  const auto found = shownCells_.find(index);
  return found == shownCells_.end() ? nullptr : found->second;
}

std::vector<Ref<TableViewCell>> TableView::getDisplayedCells() const {
  std::vector<Ref<TableViewCell>> cells;
  for (const auto& entry : shownCells_) cells.push_back(entry.second);
  return cells;
}

Size TableView::measureContainer() const {
  const Size all = getCellSize() * static_cast<float>(getCellCount());
  if (getDirection() == ScrollDirection::Horizontal) return {all.width, getHeight()};
  return {getWidth(), all.height};
}

Vec2 TableView::positionOfCell(int index) const {
  const Size cell = getCellSize();
  if (getDirection() == ScrollDirection::Horizontal) return {cell.width * index, 0};
  if (fillOrder_ == FillOrder::BottomUp) return {0, cell.height * index};
  // In 1000 of content with cells of 100, cell 0 lies at 900 and cell 9 at 0.
  return {0, getContainerSize().height - cell.height * (index + 1)};
}

int TableView::indexAt(Vec2 point) const {
  const Size cell = getCellSize();
  if (getDirection() == ScrollDirection::Horizontal) return slotAt(point.x, cell.width, getCellCount());
  const float distance = fillOrder_ == FillOrder::BottomUp ? point.y : getContainerSize().height - point.y;
  return slotAt(distance, cell.height, getCellCount());
}

TableView::IndexRange TableView::indicesIn(const Rect& area) const {
  const int atOneCorner = indexAt(area.origin);
  const int atTheOther = indexAt({area.right(), area.top()});
  // Filled from the top, the lower left corner has the higher index.
  return {std::min(atOneCorner, atTheOther), std::max(atOneCorner, atTheOther)};
}

bool TableView::touchBegan(const Touch& touch) {
  const bool isSecondFinger = isTouched();
  if (!ScrollView::touchBegan(touch)) return false;
  releaseTouchedCell();
  if (isSecondFinger || !isLoaded_) return true;

  if (const auto cell = cellAtIndex(indexAt(getContainer()->convertToNodeSpace(touch.location)))) {
    touchedIndex_ = cell->getIndex();
    tell(&TableViewDelegate::tableCellHighlight, *cell);
  }
  return true;
}

void TableView::touchMoved(const Touch& touch) {
  ScrollView::touchMoved(touch);
  if (isDragging() && touch.travel().length() > tapTolerance_) releaseTouchedCell();
}

void TableView::touchEnded(const Touch& touch) {
  ScrollView::touchEnded(touch);
  // Last of all, because the delegate may well close the screen that feeds this table.
  const auto cell = releaseTouchedCell();
  // Asked only now, since the delegate may have hidden the table while handling the unhighlight.
  if (cell && isShown()) tell(&TableViewDelegate::tableCellTouched, *cell);
}

void TableView::touchCancelled(const Touch& touch) {
  ScrollView::touchCancelled(touch);
  releaseTouchedCell();
}

Ref<TableViewCell> TableView::releaseTouchedCell() {
  // The index is cleared before the delegate is told, so a repeated call finds nothing and one
  // highlight gets one unhighlight.
  Ref<TableViewCell> cell = cellAtIndex(std::exchange(touchedIndex_, kNoCell));
  if (cell) tell(&TableViewDelegate::tableCellUnhighlight, *cell);
  return cell;
}

void TableView::tell(Notice notice, TableViewCell& cell) {
  if (!delegate_) return;
  const auto* owner = dynamic_cast<const Object*>(delegate_);
  // Held for the length of the call, in case the delegate is let go of during it.
  const auto alive = owner ? owner->keepAlive() : nullptr;
  (delegate_->*notice)(*this, cell);
}

}  // namespace cardhall
