// A row of pictures of which one is chosen: the chosen one is bright and shows its caption.
#pragma once

#include "engine/widgets/Menu.h"

namespace cardhall {

class ModeItem : public Button {
 public:
  static Ref<ModeItem> create(std::string_view picture, int value, std::string_view caption) {
    return make<ModeItem>(picture, value, caption);
  }
  ModeItem(std::string_view picture, int value, std::string_view caption);

  int getValue() const { return value_; }
  void setHighLight(bool isOn);

 private:
  int value_;
  Ref<Node> caption_;
};

// Its position is the centre of its first item.
class ModeMenu : public Menu {
 public:
  static Ref<ModeMenu> create(int touchPriority) { return make<ModeMenu>(touchPriority); }
  using Menu::Menu;

  void addItem(const Ref<ModeItem>& item);
  // Chooses the item with that value.
  void itemTouched(int value);
  int getValue() const { return value_; }

 private:
  std::vector<Ref<ModeItem>> items_;
  int value_ = -1;
};

}  // namespace cardhall
