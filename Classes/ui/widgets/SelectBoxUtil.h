// A drop-down selector: a box with a caption, and a list that hangs below it while it is open.
#pragma once

#include "core/model/PaymentVO.h"
#include "engine/widgets/TableView.h"

namespace cardhall {

class Label;

// As large as its box, and anchored at its centre.
class SelectBoxUtil : public Node, TableViewDataSource, TableViewDelegate {
 public:
  static constexpr int kNoSelection = -1;

  static Ref<SelectBoxUtil> create(std::string_view boxPicture, std::string_view title, float listHeight) {
    return make<SelectBoxUtil>(boxPicture, title, listHeight);
  }
  SelectBoxUtil(std::string_view boxPicture, std::string_view title, float listHeight);

  // The list becomes as high as its rows. A choice whose row is no longer in its place is forgotten.
  void setData(std::vector<st_Vendor> rows);
  int getSelectedIndex() const { return selectedIndex_; }
  // An empty row until one is chosen.
  st_Vendor getSelectData() const;
  bool isOpen() const { return list_->isVisible(); }

  // The list takes one less.
  void setTouchPriority(int priority) override;
  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

 private:
  Size cellSizeForTable(const TableView&) override { return getContentSize(); }
  int numberOfCellsInTableView(const TableView&) override { return static_cast<int>(rows_.size()); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView& table, TableViewCell& cell) override;

  void select(int index);

  std::string title_;
  std::vector<st_Vendor> rows_;
  int selectedIndex_ = kNoSelection;
  bool touchBeganInList_ = false;

  Ref<Label> caption_;
  Ref<Node> list_;
  Ref<TableView> table_;
};

}  // namespace cardhall
