// A scrolling list of players with their place and their gold, in the order given.
#pragma once

#include "core/model/RankVO.h"
#include "engine/widgets/TableView.h"

namespace cardhall {

// Positioned by its lower left corner.
class RankList : public Node, TableViewDataSource {
 public:
  static Ref<RankList> create(Size size, float rowHeight) { return make<RankList>(size, rowHeight); }
  RankList(Size size, float rowHeight);

  void setPlayers(std::vector<st_Rank> players);

 private:
  Size cellSizeForTable(const TableView&) override { return rowSize_; }
  int numberOfCellsInTableView(const TableView&) override { return static_cast<int>(players_.size()); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;

  Size rowSize_;
  std::vector<st_Rank> players_;
  Ref<TableView> table_;
};

}  // namespace cardhall
