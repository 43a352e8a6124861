// The base of each game's packet listener: it opens the table, and takes records to the controller of the open one.
#pragma once

#include "com/security/network/ClientListener.h"
#include "games/table/TableSlot.h"
#include "ui/dialogs/WaitingScreen.h"

namespace cardhall {

// `View` is the game's table view. It owns the controller, and hands it out by getController().
template <class View>
class GameListener : public ClientListener {
 public:
  // Null while no table of this game is open.
  static View* gameView() { return dynamic_cast<View*>(TableSlot::getInstance().getView()); }
  static auto* gameController() { return gameView() ? &gameView()->getController() : nullptr; }

 protected:
  // Decodes the packet for a handler of the controller. Without a table the packet is dropped unread.
  template <class Record, class Handler>
  static void deliver(const CPacket& packet, Handler handler) {
    if (auto* controller = gameController()) std::invoke(handler, *controller, decode<Record>(packet));
  }

  // For a command without a payload.
  template <class Handler>
  static void notify(Handler handler) {
    if (auto* controller = gameController()) std::invoke(handler, *controller);
  }

  // The player has been given a seat. These two open a View made from `args`, unless a table is open already.
  template <class... Args>
  static void openTable(Args&&... args) {
    WaitingScreen::stopWaitingFor(TableCommand::JoinRoomSuccess);
    open(TableSlot::Entrance::SlideIn, std::forward<Args>(args)...);
  }

  // The player is back at a table that the last connection left.
  template <class... Args>
  static void reopenTable(Args&&... args) {
    open(TableSlot::Entrance::AtOnce, std::forward<Args>(args)...);
  }

 private:
  template <class... Args>
  static void open(TableSlot::Entrance entrance, Args&&... args) {
    auto& slot = TableSlot::getInstance();
    if (!slot.isOpen()) slot.open(make<View>(std::forward<Args>(args)...), entrance);
  }
};

}  // namespace cardhall
