// The game picker: the catalogue's icons in pages, and the way from one of them to the game's server.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "engine/widgets/TableView.h"

namespace cardhall {

class Button;
class PageView;

class GameList : public Layer, TableViewDataSource, TableViewDelegate {
 public:
  static constexpr float kHandshakeWait = 5;

  static Ref<GameList> create() { return make<GameList>(); }
  GameList();

  // Closes any connection and opens one to that game, or to the game whose table the last loss interrupted. The busy
  // overlay then waits for the server; where there is no server to wait for, a tip says why.
  static void connectToGame(std::string gameId, float waitSeconds = kHandshakeWait);

 private:
  Size cellSizeForTable(const TableView&) override { return {236, 250}; }
  int numberOfCellsInTableView(const TableView&) override;
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView&, TableViewCell& cell) override;
  void tableCellHighlight(TableView&, TableViewCell& cell) override;
  void tableCellUnhighlight(TableView&, TableViewCell& cell) override;

  void addPageButtons();
  void showPage(int page);

  Ref<PageView> grid_;
  Ref<Button> nextArrow_;
  Ref<Button> previousArrow_;
  std::vector<Ref<Button>> dots_;
};

}  // namespace cardhall
