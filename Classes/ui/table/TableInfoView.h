// The top bar of every table: the way out, the table's number and bet, and the chat button.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/scene/Layer.h"

namespace cardhall {

class Button;
class ChatButton;
class Label;

class TableInfoView : public Layer {
 public:
  static Ref<TableInfoView> create(bool hasChat = true) { return make<TableInfoView>(hasChat); }
  explicit TableInfoView(bool hasChat = true);

  void setQuitCallback(Callback onQuit);
  // Whether the table may chat now.
  void setChatEnabled(bool isEnabled);
  // Greys the way out while leaving waits for the end of the game.
  void showLeaveRegistered(bool isRegistered);
  // The servers count tables from 0, and players from 1.
  void setValue(Gold bet, int tableIndex);

 private:
  Ref<Label> addLine(std::string_view text, Vec2 anchorPoint, Vec2 position);

  Ref<Button> backButton_;
  Ref<ChatButton> chatButton_;
  Ref<Label> tableLine_;
  Ref<Label> betLine_;
};

}  // namespace cardhall
