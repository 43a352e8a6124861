// A game server on loopback that says only what the test tells it to. It has no thread of its own.
#pragma once

#include "tests/wire/Wire.h"

namespace cardhall::test {

// It talks to the latest client that has connected, which must be SocketEV. Each call returns only when the client's
// reader thread has caught up, so what was sent is delivered by the very next ticks, one packet each.
class ScriptedPeer {
 public:
  static constexpr char kHost[] = "127.0.0.1";

  ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;
  ~ScriptedPeer();

  int getPort() const { return port_; }

  // True while a client is connected and has not hung up.
  bool hasClient();

  //   peer.send(TableCommand::KickFromRoom, Byte(2), Byte(1));
  template <class... Fields>
  void send(CommandId command, const Fields&... fields) {
    send(serverPacket(command, fields...));
  }
  void send(const CPacket& packet) { sendBytes(frameOf(packet.getData())); }
  // Any part of a stream: several frames, or half of one.
  void sendBytes(std::string_view bytes);

  // What the client has sent since either of these was last called.
  std::vector<SentPacket> takePackets();
  std::string takeBytes();

  // Hangs up. A client may connect again.
  void cut();

 private:
  // Accepts whoever is waiting and reads what has arrived, without blocking.
  void poll();
  void readAvailable();
  void closeClient();

  int listener_ = -1;
  int port_ = 0;
  int client_ = -1;
  std::size_t bytesSent_ = 0;
  std::size_t bytesReceived_ = 0;
  std::string inbox_;
};

}  // namespace cardhall::test
