/*
 * Shows a sorted copy of one channel's tables and turns a tap on a row into a join request. The
 * header and the owner of the list both trigger reloadData, which finds the channel by its index,
 * sorts it, copies its tables and has the table view ask for its rows again. The view reads the
 * count and the rows from tables_ alone.
 */
#include "lobby/rooms/RoomList.h"

#include "com/security/network/SocketEV.h"
#include "com/security/network/TableMessages.h"
#include "core/media/SoundManager.h"
#include "lobby/rooms/LabelLayer.h"
#include "lobby/rooms/RoomListItem.h"
#include "lobby/rooms/RoomRules.h"
#include "ui/dialogs/WaitingScreen.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall {
namespace {

// The cast holds because tableCellAtIndex makes no other kind of cell.
RoomListItem& rowOf(TableViewCell& cell) { return static_cast<RoomListItem&>(cell); }

}  // namespace

RoomList::RoomList(Size size) {
  setContentSize(size);
  const Size rows = size - Size{0, 40};
  header_ = addAt(LabelLayer::create(size.width, guarded(this, &RoomList::reloadData)), {0, rows.height});
  table_ = addAt(TableView::create(*this, rows), {3, 0});
  table_->setDelegate(this);
}

void RoomList::reloadData() {
  // Cleared first, so that a channel which is not found, as with the initial index of -1, leaves
  // an empty list.
  tables_.clear();
  if (st_channelData* channel = RoomVO::findChannel(channelIndex_)) {
    // This reorders the channel's own tables in place; the copy is taken afterwards.
    sort(*channel);
    tables_ = channel->tables;
  }
  table_->reloadData();
}

void RoomList::sort(st_channelData& channel) const {
  const bool down = header_->isDescending();
  switch (header_->getSelectedCol()) {
    case TableColumn::Number: return down ? RoomVO::sortByIdDesc(channel) : RoomVO::sortByIdInc(channel);
    case TableColumn::Stake: return down ? RoomVO::sortByStakeDesc(channel) : RoomVO::sortByStakeInc(channel);
    case TableColumn::Players: return down ? RoomVO::sortByPlayersDesc(channel) : RoomVO::sortByPlayersInc(channel);
    // A tap on the name column leaves the tables in the order they already have.
    case TableColumn::Name: return;
  }
}

Ref<TableViewCell> RoomList::tableCellAtIndex(TableView& table, int index) {
  auto row = table.dequeueCell<RoomListItem>();
  if (!row) row = RoomListItem::create(cellSizeForTable(table));
  // A reused row still shows its former table, so setData has to overwrite everything that varies.
  row->setData(tables_[index]);
  return row;
}

void RoomList::tableCellTouched(TableView&, TableViewCell& cell) {
  if (SceneCommon* shell = SceneCommon::getCurrent()) shell->showLoadingWithAnimation(true);
  sendToServer(encode<CmdSendJoinRoom>(rowOf(cell).getTableId()));
  WaitingScreen::startWaitingFor(room_browser::kAnswerTime, TableCommand::JoinRoomSuccess,
                                 LobbyCommand::JoinRoomResult);
  SoundManager::playButtonClick();
}

void RoomList::tableCellHighlight(TableView&, TableViewCell& cell) { rowOf(cell).highLight(); }

void RoomList::tableCellUnhighlight(TableView&, TableViewCell& cell) { rowOf(cell).unHighLight(); }

}  // namespace cardhall
