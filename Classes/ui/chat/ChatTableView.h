// One tab of the chat panel: a sideways strip of emoticons or of phrases, each of which a tap sends.
#pragma once

#include "engine/widgets/TableView.h"

namespace cardhall {

class ChatTableView : public Layer, TableViewDataSource, TableViewDelegate {
 public:
  enum class Mode { Emoticons, Phrases };

  static Ref<ChatTableView> create(Mode mode, Callback onSent) { return make<ChatTableView>(mode, std::move(onSent)); }
  ChatTableView(Mode mode, Callback onSent);

  // A strip has cells only while it is enabled, which it is not at first.
  void setEnable(bool isEnabled);

 private:
  Size cellSizeForTable(const TableView&) override;
  int numberOfCellsInTableView(const TableView&) override { return cellCount_; }
  Ref<TableViewCell> tableCellAtIndex(TableView& table, int index) override;
  void tableCellTouched(TableView&, TableViewCell& cell) override;

  bool hasPhrases() const { return mode_ == Mode::Phrases; }

  Mode mode_;
  int cellCount_ = 0;
  Callback onSent_;
  Ref<TableView> grid_;
};

}  // namespace cardhall
