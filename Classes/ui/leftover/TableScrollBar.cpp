#include "ui/leftover/TableScrollBar.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace cardhall {

TableScrollBar::TableScrollBar(std::string_view startPicture, std::string_view middlePicture,
                               std::string_view endPicture)
    : start_(addAt(Sprite::create(startPicture), anchor::kBottomLeft, {})),
      middle_(addAt(Sprite::create(middlePicture), anchor::kBottomLeft, {start_->getWidth(), 0})),
      end_(addAt(Sprite::create(endPicture), anchor::kBottomLeft, {})) {
  layOut();
}

void TableScrollBar::setTableView(const Ref<ScrollView>& table) {
  table_ = table;
  layOut();
}

void TableScrollBar::setMinWidth(float width) {
  minWidth_ = width;
  layOut();
}

void TableScrollBar::layOut() {
  const float view = table_ ? table_->getWidth() : 0;
  const float content = table_ ? table_->getContainerSize().width : 0;
  const float caps = start_->getWidth() + end_->getWidth();
  const float length = std::max({content > view ? view * view / content : view, minWidth_, caps});

  if (middle_->getWidth() > 0) middle_->setScaleX((length - caps) / middle_->getWidth());
  end_->setPositionX(length - end_->getWidth());
  Node::setContentSize({length, middle_->getHeight()});
}

}  // namespace cardhall
