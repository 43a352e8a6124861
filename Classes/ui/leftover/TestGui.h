// A demonstration of the paged grid: 99 numbered boards, four to a page. No screen opens it.
#pragma once

#include "engine/widgets/TableView.h"

namespace cardhall {

class TestGui : public Node, TableViewDataSource {
 public:
  static Ref<TestGui> create() { return make<TestGui>(); }
  TestGui();

 private:
  Size cellSizeForTable(const TableView&) override { return {450, 160}; }
  int numberOfCellsInTableView(const TableView&) override { return 99; }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
};

}  // namespace cardhall
