// The player's past rolls of Tai Xiu, and the rules, each in a popup over the board.
#pragma once

#include "core/model/TaiXiuVO.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TableView.h"
#include "ui/dialogs/Popup.h"

namespace cardhall {

class Label;

class TX_HistoryItem : public TableViewCell {
 public:
  static Ref<TX_HistoryItem> create(Size size) { return make<TX_HistoryItem>(size); }
  explicit TX_HistoryItem(Size size);

  void setData(const st_TX_ResultDetail& row);

 private:
  st_TX_ResultDetail row_;
  Ref<Label> turnId_;
  Ref<Label> date_;
  Ref<Label> time_;
  Ref<Label> side_;
  Ref<Label> winner_;
  Ref<Label> dice_;
  Ref<Label> bet_;
  Ref<Label> refund_;
  Ref<Label> result_;
};

// The board stands aside while one of its popups is open, so that the two panels and their crosses never show at once.
class TX_BoardPopup : public Popup {
 public:
  using Popup::Popup;

  // Called each time the popup goes, by its cross or by a touch outside it.
  void setOnGone(Callback onGone) { onGone_ = std::move(onGone); }

 protected:
  void notifyGone() const {
    if (onGone_) onGone_();
  }

 private:
  Callback onGone_;
};

// Made once by the board, then shown and hidden; each showing asks the server for the list again.
class TX_HistoryPopup : public TX_BoardPopup, public TableViewDataSource, public TableViewDelegate {
 public:
  static Ref<TX_HistoryPopup> create(int touchPriority) { return make<TX_HistoryPopup>(touchPriority); }
  explicit TX_HistoryPopup(int touchPriority);

  void setVisible(bool isVisible);
  void setData(std::vector<st_TX_ResultDetail> rows);
  void close() override;

  Size cellSizeForTable(const TableView& table) override;
  int numberOfCellsInTableView(const TableView&) override { return static_cast<int>(rows_.size()); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView&, TableViewCell&) override {}

 protected:
  void onTouchOutside() override;

 private:
  Ref<TableView> table_;
  std::vector<st_TX_ResultDetail> rows_;
};

// A new one for every look at the rules.
class TX_HelpPopup : public TX_BoardPopup {
 public:
  static Ref<TX_HelpPopup> create(int touchPriority) { return make<TX_HelpPopup>(touchPriority); }
  explicit TX_HelpPopup(int touchPriority);

  const Ref<ScrollView>& getScrollView() const { return scroll_; }
  void close() override;

 protected:
  void onTouchOutside() override;

 private:
  Ref<ScrollView> scroll_;
};

}  // namespace cardhall
