// The chat box of the quick-join lobby: what everyone in the lobby writes, and a line to write in.
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

class EditBox;
class TextScroll;

// Positioned by its lower left corner.
class LobbyChatLayout : public Node {
 public:
  static Ref<LobbyChatLayout> create() { return make<LobbyChatLayout>(); }
  LobbyChatLayout();

  void addChat(std::string_view sender, std::string_view text);

 private:
  void send();

  Ref<TextScroll> log_;
  Ref<EditBox> input_;
};

}  // namespace cardhall
