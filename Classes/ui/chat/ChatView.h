// The chat panel that slides up over a table: emoticons, ready-made phrases and a field to type in.
#pragma once

#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class ChatTableView;
class EditBox;
class Label;

// It starts closed, and closes again after anything is sent.
class ChatView : public OnTopObjectUtil {
 public:
  static Ref<ChatView> create() { return make<ChatView>(); }
  ChatView();

  void show();
  void close();

  void touchEnded(const Touch& touch) override;

 private:
  void addTabs();
  void addTextField();
  void addButtons();

  void hide();
  void onTabSelected(int index);
  void refreshEcho();
  void send();

  Ref<Node> panel_;
  Ref<ChatTableView> emoticons_;
  Ref<ChatTableView> phrases_;
  Ref<EditBox> field_;
  Ref<Label> echo_;
};

}  // namespace cardhall
