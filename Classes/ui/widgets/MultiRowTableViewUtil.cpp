#include "ui/widgets/MultiRowTableViewUtil.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr float kTapTolerance = 90;

// How many whole pieces fit into a length; -1 for any length below 0.
int wholePieces(float length, float piece) {
  return piece > 0 ? static_cast<int>(std::max(std::floor(double{length} / piece), -1.0)) : 0;
}

}  // namespace

MultiRowTableViewUtil::MultiRowTableViewUtil(TableViewDataSource& source, Size viewSize, Ref<Node> container)
    : TableView(source, viewSize, std::move(container)) {
  setVerticalFillOrder(FillOrder::BottomUp);
  setTapTolerance(kTapTolerance);
}

void MultiRowTableViewUtil::setColCount(int columns) {
  columns_ = columns;
  if (getDirection() == ScrollDirection::Both) reloadData();
}

void MultiRowTableViewUtil::insertCellAtIndex(int index) {
  if (index >= 0 && index < getCellCount()) reloadData();
}

void MultiRowTableViewUtil::removeCellAtIndex(int index) {
  if (index >= 0 && index <= getCellCount()) reloadData();
}

void MultiRowTableViewUtil::goToIndex(int index) {
  reloadData();
  const Vec2 offset = clampOffset(-positionOfCell(index) * getZoomScale());
  setContentOffset({offset.x, isHorizontal() ? 0 : offset.y});
}

void MultiRowTableViewUtil::touchMoved(const Touch& touch) {
  if (followsTouches_) TableView::touchMoved(touch);
}

bool MultiRowTableViewUtil::wheelScrolled(Vec2 location, float notches) {
  return followsTouches_ && TableView::wheelScrolled(location, notches);
}

int MultiRowTableViewUtil::getCellsPerBand() const {
  if (getDirection() == ScrollDirection::Both) return std::max(columns_, 1);
  const Size cell = getCellSize();
  return std::max(
      isHorizontal() ? wholePieces(getHeight(), cell.height) : wholePieces(getWidth() / getZoomScale(), cell.width), 1);
}

int MultiRowTableViewUtil::getBandCount() const { return (getCellCount() + getCellsPerBand() - 1) / getCellsPerBand(); }

float MultiRowTableViewUtil::getBandThickness() const {
  return isHorizontal() ? getCellSize().width : getCellSize().height;
}

float MultiRowTableViewUtil::getSlotLength() const {
  return (isHorizontal() ? getContainerSize().height : getContainerSize().width) / getCellsPerBand();
}

int MultiRowTableViewUtil::flipIfTopDown(int slot) const {
  return isHorizontal() && getVerticalFillOrder() == FillOrder::TopDown ? getCellsPerBand() - 1 - slot : slot;
}

int MultiRowTableViewUtil::bandAt(Vec2 point) const {
  return wholePieces(isHorizontal() ? point.x : point.y, getBandThickness());
}

Size MultiRowTableViewUtil::measureContainer() const {
  const Size cell = getCellSize();
  const int columns = isHorizontal() ? getBandCount() : getCellsPerBand();
  const int rows = isHorizontal() ? getCellsPerBand() : getBandCount();
  return {std::max(getWidth() / getZoomScale(), cell.width * columns), cell.height * rows};
}

Vec2 MultiRowTableViewUtil::positionOfCell(int index) const {
  const int band = index / getCellsPerBand();
  const float along = getBandThickness() * band;
  const float across = getSlotLength() * flipIfTopDown(index % getCellsPerBand());
  if (isHorizontal()) return {along, across};
  return {across + (getSlotLength() - getCellSize().width) / 2, along};
}

int MultiRowTableViewUtil::indexAt(Vec2 point) const {
  const int band = bandAt(point);
  const int slot = wholePieces(isHorizontal() ? point.y : point.x, getSlotLength());
  if (band < 0 || slot < 0 || slot >= getCellsPerBand()) return kNoCell;
  return band * getCellsPerBand() + flipIfTopDown(slot);
}

TableView::IndexRange MultiRowTableViewUtil::indicesIn(const Rect& area) const {
  const int perBand = getCellsPerBand();
  return {bandAt(area.origin) * perBand, (bandAt({area.right(), area.top()}) + 1) * perBand - 1};
}

}  // namespace cardhall
