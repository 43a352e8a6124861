// The cells of the chat panel's two strips (ChatItem), and the list of ready-made phrases.
#pragma once

#include <string>
#include <vector>

#include "engine/widgets/TableView.h"

namespace cardhall {

class Label;
class Sprite;

class EmoticonItem : public TableViewCell {
 public:
  EmoticonItem();

  void show(int id);

 private:
  Ref<Sprite> picture_;
};

class ChatTextItem : public TableViewCell {
 public:
  // The phrases of the connected game, then those of all games.
  static inline std::vector<std::string> chatSampleTL;
  // Due after each login to a game server.
  static void reloadData();

  ChatTextItem();

  void show(int index);
  const std::string& getPhrase() const;

 private:
  Ref<Label> label_;
};

}  // namespace cardhall
