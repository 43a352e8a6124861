// One tab of the chat panel: a sideways strip of emoticons or of phrases, each of which a tap sends.
#pragma once

#include "engine/widgets/TableView.h"

namespace cardhall {

class CPacket;

class ChatTableView : public Layer, TableViewDataSource, TableViewDelegate {
 public:
  enum class Mode { Emoticons, Phrases };

  // What a tap chose goes to `onChosen`, which sends it.
  using Chooser = std::function<void(const CPacket& message)>;

  static Ref<ChatTableView> create(Mode mode, Chooser onChosen) {
    return make<ChatTableView>(mode, std::move(onChosen));
  }
  ChatTableView(Mode mode, Chooser onChosen);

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
  Chooser onChosen_;
  Ref<TableView> grid_;
};

}  // namespace cardhall
