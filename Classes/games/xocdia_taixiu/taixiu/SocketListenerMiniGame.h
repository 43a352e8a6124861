// The game listener of the mini game's own connection. The lobby's dispatcher reads the mini game's notices on every
// connection, so this one only hears how the connection goes.
#pragma once

#include "com/security/network/ClientListener.h"

namespace cardhall {

class SocketListenerMiniGame : public ClientListener {
 public:
  void onFinishConnect(bool isConnected) override;
  void onDisconnected() override;
  void onReceived(const CPacket&) override {}
};

// What the dispatcher hands on of commands 8500 to 8599, whichever connection they came by.
void receiveMiniGameNotice(const CPacket& packet);

}  // namespace cardhall
