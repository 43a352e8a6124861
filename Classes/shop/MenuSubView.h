// The drop-down under the login menu's sub-menu button, which carries out the entry that is touched.
#pragma once

#include "engine/widgets/TableView.h"
#include "lobby/LobbyEvents.h"

namespace cardhall {

class NinePatch;

// Positioned by its lower left corner. Any touch removes it: after carrying out a row, or outside it.
class MenuSubView : public Node, TableViewDataSource, TableViewDelegate {
 public:
  static constexpr int kTouchPriority = -7001;

  static Ref<MenuSubView> create() { return make<MenuSubView>(); }
  MenuSubView();

  // Over the running scene, with its top right corner there.
  static void open(const std::vector<st_MenuSubData>& entries, Vec2 topRight);

  void setData(std::vector<st_MenuSubData> entries);
  // The table takes one less.
  void setTouchPriority(int priority) override;

  bool touchBegan(const Touch& touch) override;

  // Logs out when logged in, else ends the application.
  static void quitGame();

 private:
  Size cellSizeForTable(const TableView&) override;
  int numberOfCellsInTableView(const TableView&) override { return static_cast<int>(entries_.size()); }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView& table, TableViewCell& cell) override;
  void tableCellHighlight(TableView& table, TableViewCell& cell) override;
  void tableCellUnhighlight(TableView& table, TableViewCell& cell) override;

  static void carryOut(const st_MenuSubData& entry);
  void resize();

  std::vector<st_MenuSubData> entries_;
  Ref<TableView> table_;
  Ref<NinePatch> background_;
  Ref<Node> arrow_;
};

}  // namespace cardhall
