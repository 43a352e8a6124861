#include "ui/leftover/TestGui.h"

#include "engine/render/NinePatch.h"
#include "ui/widgets/LabelUtil.h"
#include "ui/widgets/PageView.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBoard = "contentUI/common/ulti/messBg.png";
}  // namespace art

constexpr int kLabelTag = 10;

}  // namespace

TestGui::TestGui() {
  const auto pages = addChild(PageView::create(*this, {900, 320}));
  pages->setDirection(ScrollDirection::Horizontal);
  pages->floatToPage(0);
}

Ref<TableViewCell> TestGui::tableCellAtIndex(TableView& table, int index) {
  auto cell = table.dequeueCell();
  if (!cell) {
    const Size size = cellSizeForTable(table);
    cell = TableViewCell::create();
    cell->addAt(NinePatch::create(art::kBoard, size - Size{10, 10}), size.center());
    cell->addAt(LabelUtil::createLabelUtil("", 30), size.center())->setTag(kLabelTag);
  }
  cell->getChildByTag<Label>(kLabelTag)->setString(std::to_string(index));
  return cell;
}

}  // namespace cardhall
