// The create-table dialog: a name, a bet level and, for Tien Len, the table's mode.
#pragma once

#include "com/security/network/Gold.h"
#include "ui/dialogs/Popup.h"

namespace cardhall {

class EditBox;
class Label;
class MakeRoomSlider;
class ModeMenu;

class MakeRoom : public Popup {
 public:
  // For a channel with those bet levels. Hidden until show().
  static Ref<MakeRoom> create(const std::vector<Gold>& bets) { return make<MakeRoom>(bets); }
  explicit MakeRoom(const std::vector<Gold>& bets);

 private:
  void addNameField();
  void addButtons();
  void addModeMenu();
  void showName(std::string_view name);
  void editBoxEditingDidBegin();
  void editBoxReturn();
  void makeRoomClick();

  bool hasBets_;
  Ref<Label> name_;
  Ref<EditBox> nameBox_;
  Ref<MakeRoomSlider> slider_;
  // Null for a game without modes.
  Ref<ModeMenu> modes_;
};

}  // namespace cardhall
