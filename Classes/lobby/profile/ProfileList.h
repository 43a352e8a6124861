// The avatar picker: a popup with the six built-in avatars.
#pragma once

#include "ui/dialogs/Popup.h"
#include "ui/widgets/MultiRowTableViewUtil.h"

namespace cardhall {

class ProfileList : public Popup, TableViewDataSourceUtil, TableViewDelegateUtil {
 public:
  // `onChosen` is called once the choice is stored, `onClosed` once the picker has closed, either way. A scene that
  // covers the picker for a while does not close it.
  static Ref<ProfileList> create(Callback onChosen, Callback onClosed = {}) {
    return make<ProfileList>(std::move(onChosen), std::move(onClosed));
  }
  ProfileList(Callback onChosen, Callback onClosed);

  void close() override;

 private:
  Size cellSizeForTable(const TableView&) override { return {190, 220}; }
  int numberOfCellsInTableView(const TableView&) override;
  Ref<TableViewCell> tableCellAtIndex(TableView& grid, int index) override;
  void tableCellTouched(TableView& grid, TableViewCell& cell) override;
  void tableCellHighlight(TableView& grid, TableViewCell& cell) override;
  void tableCellUnhighlight(TableView& grid, TableViewCell& cell) override;
  void onColSelected();
  void closed();

  Callback onChosen_;
  Callback onClosed_;
  // Outside 1 to 6 while nothing is selected.
  int selectedAvatar_;
};

}  // namespace cardhall
