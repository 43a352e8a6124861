// The avatar picker: a popup with the six built-in avatars.
#pragma once

#include "ui/dialogs/Popup.h"
#include "ui/widgets/MultiRowTableViewUtil.h"

namespace cardhall {

class ProfileList : public Popup, TableViewDataSourceUtil, TableViewDelegateUtil {
 public:
  // `onChosen` is called once the choice is stored, `onGone` once the picker has left the screen, either way.
  static Ref<ProfileList> create(Callback onChosen, Callback onGone = {}) {
    return make<ProfileList>(std::move(onChosen), std::move(onGone));
  }
  ProfileList(Callback onChosen, Callback onGone);

 protected:
  void onExit() override;

 private:
  Size cellSizeForTable(const TableView&) override { return {190, 220}; }
  int numberOfCellsInTableView(const TableView&) override;
  Ref<TableViewCell> tableCellAtIndex(TableView& grid, int index) override;
  void tableCellTouched(TableView& grid, TableViewCell& cell) override;
  void tableCellHighlight(TableView& grid, TableViewCell& cell) override;
  void tableCellUnhighlight(TableView& grid, TableViewCell& cell) override;
  void onColSelected();

  Callback onChosen_;
  Callback onGone_;
  // Outside 1 to 6 while nothing is selected.
  int selectedAvatar_;
};

}  // namespace cardhall
