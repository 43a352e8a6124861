// The least that a game does: it opens a table when the server gives the player a seat.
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
    if (packet.command<TableCommand>() != TableCommand::JoinRoomSuccess || slot.isOpen()) return;
    slot.open(Layer::create(), TableSlot::Entrance::SlideIn);
    ModelLocator::getInstance().callOutWakeLock(true);
  }
};

}  // namespace cardhall::test
