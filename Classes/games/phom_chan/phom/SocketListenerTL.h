// Takes the packets of a Phom table to its controller. The game picker does not offer Phom, so only tests install it.
#pragma once

#include "games/phom_chan/phom/view/TalaView.h"
#include "games/table/GameListener.h"

namespace cardhall {

class SocketListenerTL : public GameListener<TalaView> {
 public:
  void onReceived(const CPacket& packet) override;

 private:
  static void receiveTableCommand(const CPacket& packet);
  static void receiveGameCommand(const CPacket& packet);
  static void receiveJoin(const CPacket& packet);
  static void receiveSnapshot(const CPacket& packet);
};

}  // namespace cardhall
