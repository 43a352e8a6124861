// The player's mailbox: the titles from the portal, and one mail at a time in a detail popup, whose card can be sent.
#pragma once

#include "core/model/EmailVO.h"
#include "engine/widgets/TableView.h"
#include "shop/DetailDialog.h"

namespace cardhall {

class Label;
struct PortalAnswer;

// The list outlives the popup in EmailVO until logout, so that a second opening asks nothing.
class EmailView : public Popup, TableViewDataSource, TableViewDelegate {
 public:
  static Ref<EmailView> create() { return make<EmailView>(); }
  EmailView();

  // Over the running scene, shown.
  static void open();

  static bool isRequestedList() { return EmailVO::isRequestListEmail; }
  void requestListTitle();
  void requestDetail(int mailId);

 private:
  Size cellSizeForTable(const TableView&) override;
  int numberOfCellsInTableView(const TableView&) override;
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView& table, TableViewCell& cell) override;
  void tableCellHighlight(TableView& table, TableViewCell& cell) override;
  void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

  void onListAnswer(const PortalAnswer& answer);
  void onDetailAnswer(const PortalAnswer& answer);
  void openDetail(const st_emaildata& mail);
  void onShowLoad(bool isShown);
  void showEmptyLabel();

  Ref<TableView> table_;
  Ref<Label> emptyLabel_;
  // By id, since cells are recycled. Opened rows keep the read colour while the popup is open.
  std::vector<int> openedIds_;
};

class EmailDetailView : public DetailDialog {
 public:
  static Ref<EmailDetailView> create() { return make<EmailDetailView>(); }
  EmailDetailView();

  void setContent(const st_emaildata& mail);

 private:
  void onSecondButton() override;

  Ref<Label> title_;
  st_emaildata mail_;
};

}  // namespace cardhall
