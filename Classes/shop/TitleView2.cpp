#include "shop/TitleView2.h"

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPlate = "contentUI/common/shop/titlebg.png";
constexpr std::string_view kChip = "contentUI/common/profile/chip1_icon.png";
constexpr std::string_view kDivider = "contentUI/common/shop/vi/light.png";
}  // namespace art

constexpr Size kRowSize{590, 50};
constexpr float kPlateTop = 195;
constexpr float kFontSize = 30;

class TitleItem2 : public TableViewCell {
 public:
  explicit TitleItem2(Size size)
      : value_(addAt(LabelUtil::createLabelUtil("10", kFontSize), {130, size.height / 2})),
        gold_(addAt(LabelUtil::createLabelUtil("1000k", kFontSize, color::kYellow), {440, size.height / 2})) {
    Node::setContentSize(size);
    addAt(Sprite::create(art::kDivider), {size.width / 2, 5})->setScaleXY({0.8F, 0.4F});
  }

  void setData(const st_Payment& row) {
    value_->setString(StringUtil::formatNumber(row.price) + ConfigLoader::CFS("c_vnd"));
    gold_->setString(StringUtil::formatNumber(row.gold));
  }

 private:
  Ref<Label> value_;
  Ref<Label> gold_;
};

}  // namespace

TitleView2::TitleView2() {
  const float height = winSize().height;
  setContentSize({kRowSize.width, height});
  const auto plate = addAt(Sprite::create(art::kPlate), anchor::kBottomLeft, {5, height - kPlateTop});
  const float middle = plate->getHeight() / 2;
  plate->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m9"), 40), anchor::kLeft, {65, middle});
  const auto gold = plate->addAt(LabelUtil::createLabelUtil(ConfigLoader::CFS("t_m10"), 40, color::kYellow),
                                 anchor::kLeft, {385, middle});
  gold->addAt(Sprite::create(art::kChip), anchor::kLeft, {gold->getWidth() + 5, gold->getHeight() / 2});

  table_ = addAt(TableView::create(*this, {kRowSize.width, height}), anchor::kTopLeft, {0, plate->getPosition().y - 5});
  table_->setVerticalFillOrder(FillOrder::TopDown);
  table_->setTouchEnabled(false);
  table_->reloadData();
}

void TitleView2::setData(std::vector<st_Payment> rows) {
  rows_ = std::move(rows);
  table_->reloadData();
}

Size TitleView2::cellSizeForTable(const TableView&) { return kRowSize; }

Ref<TableViewCell> TitleView2::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell<TitleItem2>();
  if (!cell) cell = make<TitleItem2>(kRowSize);
  cell->setData(rows_[index]);
  return cell;
}

}  // namespace cardhall
