/*
 * Draws the column headings of the table list and lets the player pick the column to sort by. A
 * touch greys the heading under it and follows the finger; letting go inside the row selects that
 * column, changes its direction, moves the arrow and calls onSelected_. The sorting itself is left
 * to that callback. The column edges are shared with middleOfColumn().
 */
#include "lobby/rooms/LabelLayer.h"

#include "core/media/SoundManager.h"
#include "lobby/rooms/RoomRules.h"
#include "lobby/rooms/Tiling.h"

namespace cardhall {
namespace {

namespace art {
// In the order of TableColumn's values, since an index into this array is cast to a column.
constexpr std::array<std::string_view, 4> kCaptions{
    "contentUI/contentTL/room/title_ID.png", "contentUI/contentTL/room/title_tenphong.png",
    "contentUI/contentTL/room/title_muccuoc.png", "contentUI/contentTL/room/title_nguoichoi.png"};
constexpr std::string_view kArrow = "contentUI/contentTL/room/title_sort.png";
constexpr std::string_view kTile = "contentUI/contentTL/room/title_texture.png";
constexpr std::string_view kShade = "contentUI/contentTL/room/title_bong.png";
constexpr std::string_view kShine = "contentUI/contentTL/room/room_sang.png";
}  // namespace art

// Where the columns begin and end, as fractions of the width.
constexpr std::array kColumnEdges{0.F, 0.08F, 0.53F, 0.68F, 1.F};

}  // namespace

float middleOfColumn(TableColumn column, float width) {
  const auto index = static_cast<std::size_t>(column);
  // In a row 1000 wide, column 1 runs from 80 to 530 and its middle is 305.
  return (kColumnEdges[index] + kColumnEdges[index + 1]) / 2 * width;
}

LabelLayer::LabelLayer(float width, Callback onSelected) : onSelected_(std::move(onSelected)) {
  setContentSize({width, 77});
  tileAcross(*this, art::kTile);
  for (std::size_t index = 0; index < columns_.size(); ++index) {
    columns_[index].caption =
        addAt(Sprite::create(art::kCaptions[index]), {middleOfColumn(static_cast<TableColumn>(index), width), 37});
  }

  // The shade and the shine hang from the top of the tile picture, which need not be the layer's
  // height of 77.
  const float top = pictureSize(art::kTile).height;
  const auto shade = addAt(Sprite::create(art::kShade), anchor::kTopLeft, {0, top});
  shade->setScaleX(width / shade->getWidth());
  addAt(Sprite::create(art::kShine), anchor::kTop, {width / 2, top})
      ->setBlendFunc({BlendFactor::DestinationColor, BlendFactor::DestinationAlpha});

  arrow_ = addChild(Sprite::create(art::kArrow));
  // Needs the captions in place, as the arrow is put beside the bounding box of one.
  moveArrowTo(selected_);
  setTouchPriority(room_browser::kTouchPriority);
  setTouchEnabled(true);
}

TableColumn LabelLayer::columnAt(const Touch& touch) const {
  const float x = convertToNodeSpace(touch.location).x;
  // At a width of 1000, x 600 passes the edges 80 and 530 but not 680, which gives column 2. The
  // loop stops at the last column, so a point beyond the right end counts as that one, and a point
  // left of 0 as the first.
  std::size_t index = 0;
  while (index + 1 < columns_.size() && x >= kColumnEdges[index + 1] * getWidth()) ++index;
  return static_cast<TableColumn>(index);
}

void LabelLayer::press(const Column* pressed) {
  // Null matches no column, so press(nullptr) turns all captions white again.
  for (const Column& column : columns_) column.caption->setColor(&column == pressed ? color::kGrey : color::kWhite);
}

void LabelLayer::moveArrowTo(TableColumn column) {
  const Rect caption = at(column).caption->getBoundingBox();
  // A caption ending at 400 and an arrow 20 wide put the arrow's x at 414.
  arrow_->setPosition({caption.right() + arrow_->getWidth() * 0.7F, caption.center().y});
}

bool LabelLayer::touchBegan(const Touch& touch) {
  if (!containsWorldPoint(touch.location)) return false;
  // Greys the heading at once, without waiting for the finger to move.
  touchMoved(touch);
  return true;
}

void LabelLayer::touchMoved(const Touch& touch) { press(&at(columnAt(touch))); }

void LabelLayer::touchEnded(const Touch& touch) {
  // Done before the check, so a touch let go outside the row also loses its grey, though it
  // selects nothing.
  press(nullptr);
  if (!containsWorldPoint(touch.location)) return;
  const TableColumn previous = std::exchange(selected_, columnAt(touch));
  // The direction is kept per column, so the other columns hold on to theirs.
  at(selected_).isDescending = !isDescending();
  moveArrowTo(selected_);
  arrow_->setFlipY(selected_ == previous && !arrow_->isFlipY());
  SoundManager::playButtonClick();
  // Comes last, so the callback finds the new column and direction already set.
  onSelected_();
}

}  // namespace cardhall
