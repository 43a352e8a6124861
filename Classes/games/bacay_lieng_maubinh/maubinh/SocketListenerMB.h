// Takes the packets of the Mau Binh server to the table's controller.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/view/BinhGameView.h"
#include "games/table/betting/BettingListener.h"

namespace cardhall {

class SocketListenerMB : public BettingListener<BinhGameView> {
 public:
  void onReceived(const CPacket& packet) override;
};

}  // namespace cardhall
