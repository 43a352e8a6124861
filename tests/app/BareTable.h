// The least that a game does: it opens a table when the server gives the player a seat, or gives it back.
#pragma once

#include "com/security/network/ClientListener.h"
#include "core/host/ModelLocator.h"
#include "games/table/TableSlot.h"

namespace cardhall::test {

class BareTableListener : public ClientListener {
 public:
  static inline int lossesHeard = 0;

  void onDisconnected() override { ++lossesHeard; }
  void onReceived(const CPacket& packet) override {
    auto& slot = TableSlot::getInstance();
    const auto command = packet.command<TableCommand>();
    if (slot.isOpen() || (command != TableCommand::JoinRoomSuccess && command != TableCommand::TableInfoReconnect))
      return;
    slot.open(Layer::create(), TableSlot::Entrance::SlideIn);
    ModelLocator::getInstance().callOutWakeLock(true);
  }
};

}  // namespace cardhall::test
