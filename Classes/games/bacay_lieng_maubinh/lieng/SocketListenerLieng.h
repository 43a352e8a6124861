// Takes the Lieng server's packets to the table.
#pragma once

#include "games/bacay_lieng_maubinh/lieng/view/LiengGameView.h"
#include "games/table/betting/BettingListener.h"

namespace cardhall {

class SocketListenerLieng : public BettingListener<LiengGameView> {
 public:
  void onReceived(const CPacket& packet) override;
};

}  // namespace cardhall
