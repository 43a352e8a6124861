// The icon at the top right of a table, and the chat panel that it opens.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

class ChatView;

class ChatButton : public Layer {
 public:
  static Ref<ChatButton> create() { return make<ChatButton>(); }
  ChatButton();

  // A table that may not send has no chat: the button hides, and so does the panel if it is open.
  void setEnabled(bool isEnabled);

 private:
  void onChatClick();

  Ref<ChatView> chatView_;
};

}  // namespace cardhall
