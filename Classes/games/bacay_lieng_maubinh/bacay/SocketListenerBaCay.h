// Takes the Ba Cay server's packets to the table, holding back those that come before the player has a seat.
#pragma once

#include <deque>

#include "games/bacay_lieng_maubinh/bacay/view/BaCayGameView.h"
#include "games/table/betting/BettingListener.h"

namespace cardhall {

class SocketListenerBaCay : public BettingListener<BaCayGameView> {
 public:
  void onReceived(const CPacket& packet) override;

 private:
  void holdBack(const CPacket& packet);
  void dispatch(const CPacket& packet);
  void dispatchOwn(const CPacket& packet);

  bool hasBeenSeated_ = false;
  std::deque<CPacket> early_;
};

}  // namespace cardhall
