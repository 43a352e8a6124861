// The table on the left of the payment panels: what each card value gives in gold, or what each award costs.
#pragma once

#include "core/model/PaymentVO.h"
#include "engine/widgets/TableView.h"

namespace cardhall {

// As tall as the window, and positioned by its lower left corner. It neither scrolls nor takes touches: rows below
// the window's edge stay out of sight.
class TitleView2 : public Node, TableViewDataSource {
 public:
  static Ref<TitleView2> create() { return make<TitleView2>(); }
  TitleView2();

  void setData(std::vector<st_Payment> rows);

 private:
  Size cellSizeForTable(const TableView&) override;
  int numberOfCellsInTableView(const TableView&) override { return static_cast<int>(rows_.size()); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;

  std::vector<st_Payment> rows_;
  Ref<TableView> table_;
};

}  // namespace cardhall
