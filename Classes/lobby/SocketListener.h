// The lobby's dispatcher: the first listener of every connection. It logs the player in, serves the lobby's screens,
// and takes the player off a table or a server.
#pragma once

#include "com/security/network/ClientListener.h"
#include "core/CoreEvents.h"
#include "core/model/Session.h"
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

// Each serves the connection of one session, the one that stands when it is made: once that session has ended, what
// the connection still brings changes nothing, and the connection is closed.
class SocketListener : public ClientListener {
 public:
  // `handshakeWait` is the busy overlay that waits for the login on the server, or 0 for none. Once the
  // connection is open it waits `handshakeSeconds` more, whatever the connect took.
  explicit SocketListener(WaitTicket handshakeWait = 0, float handshakeSeconds = 0)
      : handshakeWait_(handshakeWait), handshakeSeconds_(handshakeSeconds) {}

  void onFinishConnect(bool isConnected) override;
  void onDisconnected() override;
  void onReceived(const CPacket& packet) override;

 private:
  // False, with the connection closed, once the session has ended.
  bool isForThisSession() const;

  const Session session_ = Session::current();
  const WaitTicket handshakeWait_;
  const float handshakeSeconds_;
};

}  // namespace cardhall
