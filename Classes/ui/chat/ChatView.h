// The chat panel that slides up over a table: emoticons, ready-made phrases and a field to type in.
#pragma once

#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class ChatTableView;
class CPacket;
class EditBox;

// It starts closed, and closes again after anything is sent.
class ChatView : public OnTopObjectUtil {
 public:
  static Ref<ChatView> create() { return make<ChatView>(); }
  ChatView();

  void show();
  void close();
  // Closes at once, without a sound: nothing on it can be tapped any more.
  void dismiss();

  void touchEnded(const Touch& touch) override;

 private:
  void addTabs();
  void addTextField();
  void addButtons();

  void hide();
  void onTabSelected(int index);
  void send();
  // Sends what a tap chose and closes, unless the panel is on its way out already.
  void sendAndClose(const CPacket& message);

  Ref<Node> panel_;
  Ref<ChatTableView> emoticons_;
  Ref<ChatTableView> phrases_;
  // It shows what is typed, scrolled to the caret; nothing else repeats it.
  Ref<EditBox> field_;
  // From show() to close(): the panel slides away with its controls still under the finger, and they send no more.
  bool isOpen_ = false;
};

}  // namespace cardhall
