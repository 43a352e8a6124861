#include "shop/ColumnList.h"

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBar = "contentUI/common/shop/sprTableTitle.png";
constexpr std::string_view kDivider = "contentUI/common/shop/vi/light.png";
}  // namespace art

constexpr float kBarHeight = 67;
constexpr float kTableBottom = 40;
constexpr float kRowHeight = 60;
constexpr float kTitleX[] = {20, 350, 789, 1048};
constexpr float kTextX[] = {20, 350, 792};
constexpr float kButtonX = 1055;
constexpr int kButtonPriority = -12031;

// The award history's rows (HistoryItem) and the store list's (IAPItem).
class ColumnItem : public TableViewCell {
 public:
  ColumnItem(Size size, std::string_view buttonPicture) {
    Node::setContentSize(size);
    for (std::size_t column = 0; column < texts_.size(); ++column) {
      texts_[column] = addAt(LabelUtil::createLabelUtil("", 26, color::kYellow, font::kMedium), anchor::kLeft,
                             {kTextX[column], size.height / 2});
    }
    const auto menu = addMenu(*this, kButtonPriority, 1);
    button_ = menu->addAt(ButtonUtil::createButtonWithImage(buttonPicture, guarded(this, &ColumnItem::onButton)),
                          anchor::kLeft, {kButtonX, size.height / 2});
    addAt(Sprite::create(art::kDivider), anchor::kBottom, {size.width / 2, -5})->setScaleXY({2, 0.4F});
  }

  void setData(const ColumnRow& row, Callback onButton) {
    for (std::size_t column = 0; column < texts_.size(); ++column) texts_[column]->setString(row.texts[column]);
    button_->setVisible(row.hasButton);
    onButton_ = std::move(onButton);
  }

 private:
  void onButton() {
    if (onButton_) onButton_();
  }

  std::array<Ref<Label>, 3> texts_;
  Ref<Button> button_;
  Callback onButton_;
};

}  // namespace

ColumnList::ColumnList(const ColumnListStyle& style, ButtonHandler onButton)
    : rowSize_{style.width - 100, kRowHeight}, buttonPicture_(style.buttonPicture), onButton_(std::move(onButton)) {
  setContentSize({style.width, style.barBottom + kBarHeight});
  const auto bar = addAt(NinePatch::create(art::kBar, {style.width, kBarHeight}), anchor::kBottom,
                         {style.width / 2, style.barBottom});
  for (std::size_t column = 0; column < style.titles.size(); ++column) {
    bar->addAt(LabelUtil::createLabelUtil(style.titles[column], 30), anchor::kLeft, {kTitleX[column], kBarHeight / 2});
  }
  table_ = addAt(TableView::create(*this, {style.width, style.tableHeight}), anchor::kBottomLeft, {0, kTableBottom});
  table_->setVerticalFillOrder(FillOrder::TopDown);
  table_->setTouchPriority(style.touchPriority);
  table_->reloadData();
}

void ColumnList::setRows(std::vector<ColumnRow> rows) {
  rows_ = std::move(rows);
  table_->reloadData();
}

// The handler gets the row that the cell shows when its button is pressed, since cells are recycled.
Ref<TableViewCell> ColumnList::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell<ColumnItem>();
  if (!cell) cell = make<ColumnItem>(rowSize_, buttonPicture_);
  cell->setData(rows_[index], [this, index] { onButton_(index); });
  return cell;
}

}  // namespace cardhall
