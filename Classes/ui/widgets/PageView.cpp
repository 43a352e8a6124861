#include "ui/widgets/PageView.h"

#include <algorithm>

namespace cardhall {
namespace {

constexpr float kSwipeDistance = 120;

}  // namespace

int PageView::getCellNumPerPage() const {
  const Size cell = getCellSize();
  if (cell.width <= 0 || cell.height <= 0) return 1;
  return std::max(static_cast<int>((getWidth() / cell.width) * (getHeight() / cell.height)), 1);
}

int PageView::getLastPage() const { return pageFromIndex(std::max(getCellCount() - 1, 0)); }

int PageView::getCurrentPage() const {
  // Half a unit in, so that rounding cannot put the very start of a page on the one before.
  const int band = std::max(bandAt(getVisibleArea().origin + Vec2{0.5, 0.5}), 0);
  const int lastCellOfBand = (band + 1) * getCellsPerBand() - 1;
  return std::min(pageFromIndex(lastCellOfBand), getLastPage());
}

float PageView::startOfPage(int page) const {
  const int band = page * getCellNumPerPage() / getCellsPerBand();
  return getBandThickness() * band;
}

// A last page that is not full gets the room of a whole one, so that it can rest at the start of the view.
Size PageView::measureContainer() const {
  const Size cells = MultiRowTableViewUtil::measureContainer();
  const Size needed = getViewSize() + Size{1, 1} * startOfPage(getLastPage());
  if (isHorizontal()) return {std::max(cells.width, needed.width), cells.height};
  return {cells.width, std::max(cells.height, needed.height)};
}

int PageView::floatToPage(int page) {
  page = std::clamp(page, 0, getLastPage());
  const float distance = startOfPage(page) * getZoomScale();
  animateContentOffset(isHorizontal() ? Vec2{-distance, 0} : Vec2{0, -distance});
  reloadData();
  return page;
}

void PageView::touchEnded(const Touch& touch) {
  MultiRowTableViewUtil::touchEnded(touch);
  // A tapped cell may have closed the screen, and the data source with it.
  if (!isRunning() || isTouched()) return;
  stopScrolling();
  // A swipe to the right has already pulled the earlier page into the corner.
  if (touch.travel().length() > kSwipeDistance) floatToPage(getCurrentPage() + (touch.travel().x > 0 ? 0 : 1));
}

}  // namespace cardhall
