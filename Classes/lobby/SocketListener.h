// The lobby's dispatcher: the first listener of every connection. It logs the player in, serves the lobby's screens,
// and takes the player off a table or a server.
#pragma once

#include "com/security/network/ClientListener.h"
#include "engine/base/Signal.h"

namespace cardhall {

// What the dispatcher leaves to the mini game, which runs over whichever connection is open.
struct MiniGameEvents {
  static MiniGameEvents& getInstance() { return immortal<MiniGameEvents>(); }

  // The login on a connection to the mini game's own server has succeeded.
  Signal<> loggedIn;
  // A command from 8500 to 8599.
  Signal<const CPacket&> packetReceived;
};

class SocketListener : public ClientListener {
 public:
  void onFinishConnect(bool isConnected) override;
  void onDisconnected() override;
  void onReceived(const CPacket& packet) override;
};

}  // namespace cardhall
