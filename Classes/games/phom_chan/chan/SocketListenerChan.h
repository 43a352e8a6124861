// Takes the packets of a Chan server to the table's controller.
#pragma once

#include "games/phom_chan/chan/view/ChanView.h"
#include "games/table/GameListener.h"

namespace cardhall {

class SocketListenerChan : public GameListener<ChanView> {
 public:
  void onReceived(const CPacket& packet) override;

 private:
  void receiveTableCommand(const CPacket& packet);
  void receiveGameCommand(const CPacket& packet);
};

}  // namespace cardhall
