// Takes the Xoc Dia server's packets to the table.
#pragma once

#include "games/table/betting/BettingListener.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaGameView.h"

namespace cardhall {

class SocketListenerXocDia : public BettingListener<XocDiaGameView> {
 public:
  void onReceived(const CPacket& packet) override;

 private:
  void receiveTableCommand(const CPacket& packet);
};

}  // namespace cardhall
