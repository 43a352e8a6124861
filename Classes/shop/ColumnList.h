// The list popup's body: a bar of column titles over a table whose rows show three texts and, maybe, a button.
#pragma once

#include <array>
#include <functional>

#include "engine/widgets/TableView.h"

namespace cardhall {

struct ColumnRow {
  std::array<std::string, 3> texts;
  bool hasButton = false;
};

struct ColumnListStyle {
  float width = 0;
  float barBottom = 0;
  // From y = 40 up.
  float tableHeight = 0;
  std::vector<std::string> titles;
  std::string_view buttonPicture;
  int touchPriority = 0;
};

// Positioned by its lower left corner, at the bottom of its popup.
class ColumnList : public Node, TableViewDataSource {
 public:
  using ButtonHandler = std::function<void(int row)>;

  static Ref<ColumnList> create(const ColumnListStyle& style, ButtonHandler onButton) {
    return make<ColumnList>(style, std::move(onButton));
  }
  ColumnList(const ColumnListStyle& style, ButtonHandler onButton);

  void setRows(std::vector<ColumnRow> rows);
  int getRowCount() const { return static_cast<int>(rows_.size()); }

 private:
  Size cellSizeForTable(const TableView&) override { return rowSize_; }
  int numberOfCellsInTableView(const TableView&) override { return getRowCount(); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;

  Size rowSize_;
  std::string_view buttonPicture_;
  ButtonHandler onButton_;
  std::vector<ColumnRow> rows_;
  Ref<TableView> table_;
};

}  // namespace cardhall
