// One row of the table list, and the bar in it that shows how many seats are taken.
#pragma once

#include "engine/widgets/TableView.h"

namespace cardhall {

class Label;
class NinePatch;
class Sprite;
struct st_Table;

class ProgressBarMini : public Node {
 public:
  ProgressBarMini();

  // The bar is blank for a maximum of 0.
  void setData(int current, int maximum);

 private:
  Ref<NinePatch> partialFill_;
  Ref<NinePatch> fullFill_;
  Ref<Label> label_;
};

class RoomListItem : public TableViewCell {
 public:
  static Ref<RoomListItem> create(Size size) { return make<RoomListItem>(size); }
  explicit RoomListItem(Size size);

  void setData(const st_Table& table);
  int getTableId() const { return tableId_; }

  void highLight();
  void unHighLight();

 private:
  int tableId_ = 0;
  Ref<Sprite> background_;
  Ref<Label> number_;
  Ref<Label> name_;
  Ref<Label> stake_;
  Ref<ProgressBarMini> seats_;
  Ref<Sprite> modeIcon_;
};

}  // namespace cardhall
