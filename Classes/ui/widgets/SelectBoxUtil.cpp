#include "ui/widgets/SelectBoxUtil.h"

#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kArrow = "contentUI/common/shop/icon_select.png";
constexpr std::string_view kList = "contentUI/common/bg.png";
constexpr std::string_view kDivider = "contentUI/common/shop/vi/light.png";
}  // namespace art

constexpr int kListZ = -10;
constexpr float kFontSize = 30;

class SelectBoxItem : public TableViewCell {
 public:
  explicit SelectBoxItem(Size size) : name_(addAt(LabelUtil::createLabelUtil("", kFontSize), size.center())) {
    Node::setContentSize(size);
    addAt(Sprite::create(art::kDivider), {size.width / 2, 0})->setScale(0.75F);
  }

  void setData(const st_Vendor& row) { name_->setString(row.name); }

 private:
  Ref<Label> name_;
};

}  // namespace

SelectBoxUtil::SelectBoxUtil(std::string_view boxPicture, std::string_view title, float listHeight) : title_(title) {
  const auto box = addAt(Sprite::create(boxPicture), anchor::kBottomLeft, {});
  const Size size = box->getContentSize();
  Node::setContentSize(size);
  setAnchorPoint(anchor::kCenter);
  caption_ =
      box->addAt(LabelUtil::createLabelUtil(title, kFontSize, color::kBlack), anchor::kLeft, {30, size.height / 2});
  box->addAt(Sprite::create(art::kArrow), anchor::kRight, {size.width - 5, size.height / 2});

  list_ = addAt(NinePatch::create(art::kList, {size.width, listHeight}), anchor::kTopLeft, {}, kListZ);
  list_->setColor(color::kBlack);
  list_->setVisible(false);
  table_ = list_->addChild(TableView::create(*this, list_->getContentSize()));
  table_->setDelegate(this);

  SelectBoxUtil::setTouchPriority(0);
  setTouchEnabled(true);
}

void SelectBoxUtil::setData(std::vector<st_Vendor> rows) {
  const int chosenId = getSelectData().id;
  rows_ = std::move(rows);
  const bool isChoiceKept = selectedIndex_ < std::ssize(rows_) && getSelectData().id == chosenId;
  select(isChoiceKept ? selectedIndex_ : kNoSelection);

  list_->setContentSize({getWidth(), getHeight() * static_cast<float>(rows_.size())});
  table_->setViewSize(list_->getContentSize());
  table_->reloadData();
}

st_Vendor SelectBoxUtil::getSelectData() const {
  return selectedIndex_ == kNoSelection ? st_Vendor{} : rows_[selectedIndex_];
}

void SelectBoxUtil::select(int index) {
  selectedIndex_ = index;
  caption_->setString(index == kNoSelection ? title_ : rows_[index].name);
}

void SelectBoxUtil::setTouchPriority(int priority) {
  Node::setTouchPriority(priority);
  table_->setTouchPriority(priority - 1);
}

bool SelectBoxUtil::touchBegan(const Touch& touch) {
  if (!isShown()) return false;
  touchBeganInList_ = isOpen() && list_->containsWorldPoint(touch.location);
  return isOpen() || containsWorldPoint(touch.location);
}

// A touch that began in the list is the table's business.
void SelectBoxUtil::touchEnded(const Touch& touch) {
  if (touchBeganInList_) return;
  const Node& area = isOpen() ? *list_ : *this;
  list_->setVisible(area.containsWorldPoint(touch.location));
}

Ref<TableViewCell> SelectBoxUtil::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell<SelectBoxItem>();
  if (!cell) cell = make<SelectBoxItem>(getContentSize());
  cell->setData(rows_[index]);
  return cell;
}

void SelectBoxUtil::tableCellTouched(TableView&, TableViewCell& cell) {
  select(cell.getIndex());
  list_->setVisible(false);
}

}  // namespace cardhall
