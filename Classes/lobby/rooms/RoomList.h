// The tables of one channel, under a header that sorts them. A tap on a row asks for a seat at that table.
#pragma once

#include "core/model/RoomVO.h"
#include "engine/widgets/TableView.h"

namespace cardhall {

class LabelLayer;

class RoomList : public Layer, TableViewDataSource, TableViewDelegate {
 public:
  static Ref<RoomList> create(Size size) { return make<RoomList>(size); }
  explicit RoomList(Size size);

  // Takes effect with the next reload.
  void setChannel(int index) { channelIndex_ = index; }
  // Sorts the channel's tables as the header says, and shows them.
  void reloadData();

 private:
  Size cellSizeForTable(const TableView&) override { return {getWidth(), 77}; }
  int numberOfCellsInTableView(const TableView&) override { return static_cast<int>(tables_.size()); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView& table, TableViewCell& cell) override;
  void tableCellHighlight(TableView& table, TableViewCell& cell) override;
  void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

  void sort(st_channelData& channel) const;

  int channelIndex_ = -1;
  // A copy, because the channel's list may be replaced while this one is being scrolled.
  std::vector<st_Table> tables_;
  Ref<LabelLayer> header_;
  Ref<TableView> table_;
};

}  // namespace cardhall
