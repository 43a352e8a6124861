// The operator's notices: their titles on the left, the chosen one's text on the right. A text shown is a notice read.
#pragma once

#include "core/model/NewsVO.h"
#include "engine/widgets/TableView.h"
#include "ui/dialogs/Popup.h"

namespace cardhall {

class Label;
class ScrollView;
struct PortalAnswer;

// The list outlives the popup in NewsVO until logout; the read flags outlive both.
class NewsView : public Popup, TableViewDataSource, TableViewDelegate {
 public:
  static constexpr int kNoSelection = -1;

  static Ref<NewsView> create() { return make<NewsView>(); }
  NewsView();

  // Over the running scene, shown; with that tag, when given.
  static void open(int tag = kNoTag);

  static bool isRequestedList() { return NewsVO::isRequestListNotify; }
  void requestListTitle();
  void requestDetail(int noticeId);
  int getSelectedId() const { return selectedId_; }

 private:
  Size cellSizeForTable(const TableView&) override;
  int numberOfCellsInTableView(const TableView&) override;
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView& table, TableViewCell& cell) override;
  void tableCellHighlight(TableView& table, TableViewCell& cell) override;
  void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

  void onListAnswer(const PortalAnswer& answer);
  void onDetailAnswer(const PortalAnswer& answer);
  void showText(const std::string& text);
  void onShowLoad(bool isShown, bool isShifted);
  void refreshRow(int noticeId);

  Ref<TableView> table_;
  Ref<Label> text_;
  Ref<ScrollView> textScroll_;
  Ref<Label> emptyLabel_;
  // By id, since cells are recycled.
  int selectedId_ = kNoSelection;
};

}  // namespace cardhall
