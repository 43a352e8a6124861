// What the transport tells the lobby's dispatcher and a game's listener, always on the main thread.
#pragma once

#include "com/security/network/CPacket.h"

namespace cardhall {

class ClientListener {
 public:
  virtual ~ClientListener() = default;

  virtual void onFinishConnect(bool /*isConnected*/) {}
  virtual void onDisconnected() {}
  // The header is parsed; decode() reads the rest. A listener that needs the packet later keeps a copy.
  virtual void onReceived(const CPacket& packet) = 0;
};

}  // namespace cardhall
