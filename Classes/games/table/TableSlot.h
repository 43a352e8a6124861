// The one table that is open, whatever its game. Packets reach a table only through this slot.
#pragma once

#include <string>

#include "engine/base/Signal.h"
#include "engine/scene/Layer.h"

namespace cardhall {

class TableSlot {
 public:
  enum class Entrance { SlideIn, AtOnce };

  static TableSlot& getInstance() { return immortal<TableSlot>(); }

  // Puts the view into a scene of its own, on top of the lobby.
  void open(const Ref<Node>& view, Entrance entrance);
  // Every road off a table ends here: empties the slot, lets the screen sleep again, stops every action and timer of
  // the table's scene at once and pops it. Does nothing when no table is open.
  void close();

  bool isOpen() const { return static_cast<bool>(view_); }
  Node* getView() const { return view_.get(); }
  // The game whose table is open, or "".
  std::string getGameId() const { return isOpen() ? gameId_ : ""; }

  // A new table has room for the floating mini-game button.
  Signal<Node&> miniGameHostCreated;

 private:
  Handle<Node> view_;
  Handle<Scene> scene_;
  std::string gameId_;
};

}  // namespace cardhall
