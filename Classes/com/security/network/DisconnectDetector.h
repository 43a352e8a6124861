// The watchdog that notices a silent server: it pings when the silence grows long, and gives up when it is too long.
#pragma once

#include "com/security/network/CPacket.h"
#include "engine/scene/Timer.h"

namespace cardhall {

// The server's answer (CmdReceivePingPong) rewinds the watchdog as any frame does, and nothing reads it.
using CmdSendPingPong = Request<LobbyCommand::PingPong, wire::String>;

// The screen on show, which decides how much silence is too much.
class DisconnectDetectorDelegate {
 public:
  // A screen that is destroyed stops being the delegate.
  virtual ~DisconnectDetectorDelegate();

  // In seconds.
  virtual int getWaitTime() const = 0;
  // Reports the connection as lost to the transport.
  virtual void onDisconnect();
};

class DisconnectDetector {
 public:
  static DisconnectDetector& getInstance() { return immortal<DisconnectDetector>(); }

  // Starts counting down from the limit of a new connection, unless it is counting already.
  void start();
  void stop() { timer_.stop(); }
  bool isRunning() const { return timer_.isRunning(); }
  // The server has been heard from.
  void rewind();

  // Also restarts the countdown, from the delegate's limit.
  void setDelegate(DisconnectDetectorDelegate* delegate);
  // The countdown goes on, but nobody hears of its end.
  void removeDelegate() { delegate_ = nullptr; }

 private:
  friend class DisconnectDetectorDelegate;

  void tick(float elapsed);
  void onTimeOut();

  Timer timer_;
  DisconnectDetectorDelegate* delegate_ = nullptr;
  float remaining_ = 0;
  float limit_ = 0;
};

}  // namespace cardhall
