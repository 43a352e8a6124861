// The transport: the one connection to a game server, whose packets it hands to two listeners, one packet a tick.
#pragma once

#include "com/security/network/ClientListener.h"
#include "com/security/network/CommonSocket.h"
#include "com/security/network/ConnectionStatistics.h"
#include "com/security/network/GameId.h"
#include "engine/base/Signal.h"
#include "engine/scene/Timer.h"

namespace cardhall {

class ConnectAttempt;
class Connection;

// For the main thread only. A listener may disconnect, connect or replace the listeners from inside its callbacks.
class SocketEV {
 public:
  using SocketFactory = std::function<std::unique_ptr<CommonSocket>()>;

  static SocketEV& getInstance();
  // Closes the connection and forgets everything. Not for use inside a listener.
  static void destroyInstance();

  SocketEV();
  ~SocketEV();

  // Every later connection runs on a socket from `createSocket` instead of on TCP.
  void setSocketFactory(SocketFactory createSocket) { createSocket_ = std::move(createSocket); }

  // The lobby's dispatcher hears of everything first, then the game's listener. Either may be null.
  void setListener(Ref<ClientListener> listener, Ref<ClientListener> gameListener);

  // Ends any earlier connection or attempt and returns at once. The name's lookup and the connect run on a thread of
  // their own; a later tick tells the listeners how it went. A disconnect() or a connect() before then drops the
  // attempt, and nobody hears of it.
  void connect(const std::string& host, int port);
  // Disconnects and connects to the last server again; false when there has been none.
  bool reconnect();
  // Closes the connection, or drops the attempt, and the listeners without telling them.
  void disconnect();
  // Treats the connection as lost: ends it and tells the listeners, which stay installed.
  void onDisconnected();
  // While this is on, a failed read or write is not reported and the connection counts as open.
  void setAutoReconnect(bool isOn) { autoReconnect_ = isOn; }

  // Writes at once. What is sent while no connection is open is dropped.
  void send(const CPacket& packet);
  void send(std::string_view frame);

  // Offers a packet, with its header parsed, to the listeners as if it had just arrived.
  void deliver(const CPacket& packet);

  // True while a connection is open. False while a connect is under way, so that nothing is sent on a connection that
  // is only half made: a send then is dropped as on a closed one.
  bool isConnecting() const;
  // True from the call to connect() until the listeners have heard how it went, unless it was dropped.
  bool isConnectPending() const { return attempt_ != nullptr; }
  // True once a connection has been tried, from the moment that connect() is called.
  bool isDoConnection() const { return port_ != 0; }
  // Of the current connection or attempt; all zero when there is neither.
  ConnectionStatistics getStatistics() const;

  bool isBacay() const { return gameName == game_id::kBaCay; }
  bool isBinh() const { return gameName == game_id::kMauBinh; }
  bool isLieng() const { return gameName == game_id::kLieng; }
  bool isMiniGame() const { return gameName == game_id::kMiniGame; }
  bool isSAM() const { return gameName == game_id::kSam; }
  bool isSocDia() const { return gameName == game_id::kXocDia; }
  bool isTaLa() const { return gameName == game_id::kPhom; }
  // Only one of the two Tien Len servers: the other speaks the lobby's commands as the remaining games do.
  bool isTLMN() const { return gameName == game_id::kTienLenDL; }

  // "90 00 03 ", for a debugger or a log.
  static std::string char_2_str(std::string_view bytes);

  // The game that the connection is for, set by whoever connects.
  std::string gameName;
  // The game whose table the last loss interrupted, or "". A successful connection to a game clears it.
  std::string interruptedGame;

  // After a failed connect and on every disconnect(): no answer will come, so the busy overlay has to go.
  Signal<> socketClosed;
  // Each frame, once it is written.
  Signal<std::string_view> frameSent;

 private:
  void dispatchResponseCallbacks();
  void finishConnect();
  void endConnection();
  template <class Tell>
  void tellListeners(Tell tell);

  SocketFactory createSocket_;
  Ref<ClientListener> listener_;
  Ref<ClientListener> gameListener_;
  std::unique_ptr<ConnectAttempt> attempt_;
  std::unique_ptr<Connection> connection_;
  Timer dispatchTimer_;
  std::string host_;
  int port_ = 0;
  bool autoReconnect_ = false;
};

inline void sendToServer(const CPacket& packet) { SocketEV::getInstance().send(packet); }

}  // namespace cardhall
