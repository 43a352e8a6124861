// The header of the table list: four columns, a tap on which chooses the order of the tables.
#pragma once

#include <array>

#include "engine/scene/Layer.h"

namespace cardhall {

class Sprite;

enum class TableColumn { Number, Name, Stake, Players };

// The x of a column's middle, in a header or a row of that width.
float middleOfColumn(TableColumn column, float width);

// At first the tables with the most players come first.
class LabelLayer : public Layer {
 public:
  static Ref<LabelLayer> create(float width, Callback onSelected) {
    return make<LabelLayer>(width, std::move(onSelected));
  }
  LabelLayer(float width, Callback onSelected);

  TableColumn getSelectedCol() const { return selected_; }
  // Of the selected column. Every tap on a column turns its order round.
  bool isDescending() const { return columns_[static_cast<std::size_t>(selected_)].isDescending; }

  bool touchBegan(const Touch& touch) override;
  void touchMoved(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;
  void touchCancelled(const Touch&) override { press(nullptr); }

 private:
  struct Column {
    Ref<Sprite> caption;
    bool isDescending = true;
  };

  TableColumn columnAt(const Touch& touch) const;
  Column& at(TableColumn column) { return columns_[static_cast<std::size_t>(column)]; }
  void press(const Column* pressed);
  void moveArrowTo(TableColumn column);

  Callback onSelected_;
  std::array<Column, 4> columns_;
  TableColumn selected_ = TableColumn::Players;
  Ref<Sprite> arrow_;
};

}  // namespace cardhall
