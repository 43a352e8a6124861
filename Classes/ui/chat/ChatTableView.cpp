/*
 * Feeds a horizontal table with phrase or emoticon cells, as the mode chosen at construction
 * decides. The table asks this class for the count, size and content of its cells, and a tap is
 * turned into a message for the chooser. The count changes only in setEnable(), which then reloads
 * the table.
 */
#include "ui/chat/ChatTableView.h"

#include "com/security/network/TableMessages.h"
#include "ui/Stacking.h"
#include "ui/chat/ChatItems.h"
#include "ui/chat/ChatSprites.h"
#include "ui/widgets/MultiRowTableViewUtil.h"

namespace cardhall {
namespace {

template <class Item>
Ref<TableViewCell> fillCell(TableView& table, int index) {
  auto item = table.dequeueCell<Item>();
  if (!item) item = make<Item>();
  // A reused cell still holds its former content, so it is filled again just like a new one.
  item->show(index);
  return item;
}

}  // namespace

ChatTableView::ChatTableView(Mode mode, Chooser onChosen) : mode_(mode), onChosen_(std::move(onChosen)) {
  setContentSize({getWidth(), hasPhrases() ? 180 : 130});
  grid_ = addAt(MultiRowTableViewUtil::create(*this, getContentSize()), {0, hasPhrases() ? 8 : 20});
  grid_->setDirection(ScrollDirection::Horizontal);
  grid_->setDelegate(this);
  grid_->setTouchPriority(priority::kChatControl);
}

void ChatTableView::setEnable(bool isEnabled) {
  // The phrases are counted here, so a list that changes later needs another call.
  const int available = hasPhrases() ? static_cast<int>(ChatTextItem::chatSampleTL.size()) : EmoticonSpr::kCount;
  cellCount_ = isEnabled ? available : 0;
  grid_->reloadData();
}

Size ChatTableView::cellSizeForTable(const TableView&) {
  return hasPhrases() ? Size{getWidth() / 3, 85} : Size{160, 130};
}

Ref<TableViewCell> ChatTableView::tableCellAtIndex(TableView& table, int index) {
  return hasPhrases() ? fillCell<ChatTextItem>(table, index) : fillCell<EmoticonItem>(table, index);
}

void ChatTableView::tableCellTouched(TableView&, TableViewCell& cell) {
  if (hasPhrases()) {
    // The cast holds because the mode never changes and phrase mode makes only ChatTextItem cells.
    onChosen_(CmdSendChatMessage(static_cast<ChatTextItem&>(cell).getPhrase()));
  } else {
    onChosen_(encode<CmdSendEmoticon>(cell.getIndex()));
  }
}

}  // namespace cardhall
