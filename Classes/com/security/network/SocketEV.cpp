/*
 * Runs one server connection from the main thread, driven by a timer that ticks every frame.
 * connect() starts an attempt, a later tick turns it into a connection or a failure, and further
 * ticks take one frame each, decode it and pass it to the listeners. The timer runs only while
 * there is an attempt or a connection, and endConnection() clears all three together with the
 * silence watchdog. Callbacks may connect or disconnect, so state is settled before listeners are
 * told.
 */
#include "com/security/network/SocketEV.h"

#include "com/security/network/ConnectAttempt.h"
#include "com/security/network/Connection.h"
#include "com/security/network/DefaultSocket.h"
#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/PacketFactory.h"
#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr float kEveryFrame = 0;

std::unique_ptr<SocketEV>& instance() { return immortal<std::unique_ptr<SocketEV>>(); }

}  // namespace

SocketEV& SocketEV::getInstance() {
  if (!instance()) instance() = std::make_unique<SocketEV>();
  return *instance();
}

void SocketEV::destroyInstance() {
  if (!instance()) log::debug("There is no transport to destroy");
  instance().reset();
}

SocketEV::SocketEV() : createSocket_([] { return std::make_unique<DefaultSocket>(); }) {}

SocketEV::~SocketEV() = default;

void SocketEV::setListener(Ref<ClientListener> listener, Ref<ClientListener> gameListener) {
  listener_ = std::move(listener);
  gameListener_ = std::move(gameListener);
}

// If the lobby's listener disconnects in its callback, gameListener_ becomes null and the game's
// listener is not told.
template <class Tell>
void SocketEV::tellListeners(Tell tell) {
  // The copies let a listener that is dropped in its own callback live until that returns.
  const auto listener = listener_;
  const auto gameListener = gameListener_;
  if (listener) tell(*listener);
  // A game listener installed just now belongs to another connection.
  if (gameListener && gameListener == gameListener_) tell(*gameListener);
}

void SocketEV::connect(const std::string& host, int port) {
  endConnection();
  host_ = host;
  port_ = port;
  attempt_ = std::make_unique<ConnectAttempt>(createSocket_(), host_, port_);
  dispatchTimer_.start(kEveryFrame, [this](float) { dispatchResponseCallbacks(); });
}

void SocketEV::finishConnect() {
  if (!attempt_->isOver()) return;
  auto socket = attempt_->takeSocket();
  // Dropped before anyone is told, so that a listener calling connect() does not lose its new
  // attempt here.
  attempt_.reset();
  const bool isConnected = socket != nullptr;
  log::debug("Connect {}:{}", host_, port_);
  if (isConnected) {
    connection_ = std::make_unique<Connection>(std::move(socket));
  } else {
    // Stopped before the callbacks: a listener that retries starts the timer again, and a later
    // stop would halt its attempt.
    dispatchTimer_.stop();
    socketClosed.emit();
  }

  tellListeners([isConnected](ClientListener& listener) { listener.onFinishConnect(isConnected); });
  if (isConnected && gameListener_) interruptedGame.clear();
}

bool SocketEV::reconnect() {
  if (!isDoConnection()) return false;
  // This drops the listeners too, so the caller has to install them again before a later tick
  // brings the outcome.
  disconnect();
  connect(host_, port_);
  return true;
}

void SocketEV::disconnect() {
  endConnection();
  socketClosed.emit();
  setListener(nullptr, nullptr);
}

void SocketEV::onDisconnected() {
  // Ended first, so that a connection opened by a listener in the callback survives.
  endConnection();
  tellListeners([](ClientListener& listener) { listener.onDisconnected(); });
}

void SocketEV::endConnection() {
  dispatchTimer_.stop();
  attempt_.reset();
  connection_.reset();
  // The watch belongs to the connection: the next one starts its own, from its own limit.
  DisconnectDetector::getInstance().stop();
}

void SocketEV::send(const CPacket& packet) {
  if (const auto frame = PacketFactory::packPacket(packet)) send(*frame);
}

void SocketEV::send(std::string_view frame) {
  if (connection_ && connection_->write(frame)) frameSent.emit(frame);
}

void SocketEV::dispatchResponseCallbacks() {
  // An attempt and a connection never exist together; with no attempt, a running timer means that
  // connection_ is set.
  if (attempt_) return finishConnect();
  if (const auto frame = connection_->takeFrame()) {
    // Any whole frame proves the server alive, even one that is then dropped as unreadable.
    DisconnectDetector::getInstance().rewind();
    // Delivery comes last because a listener may destroy connection_ during it.
    if (const auto packet = PacketFactory::analyzeData(*frame)) deliver(*packet);
  } else if (connection_->isFinished() && !autoReconnect_) {
    // Reached only when no frame is waiting, so packets that came before the loss are delivered
    // first.
    onDisconnected();
  }
}

void SocketEV::deliver(const CPacket& packet) {
  tellListeners([&packet](ClientListener& listener) { listener.onReceived(packet); });
}

bool SocketEV::isConnecting() const { return connection_ && (connection_->isOpen() || autoReconnect_); }

ConnectionStatistics SocketEV::getStatistics() const {
  // An attempt that is over but not yet collected by a tick no longer counts as under way.
  if (attempt_) return {.isConnectUnderWay = !attempt_->isOver()};
  return connection_ ? connection_->getStatistics() : ConnectionStatistics{};
}

std::string SocketEV::char_2_str(std::string_view bytes) {
  std::string text;
  for (const unsigned char byte : bytes) text += fmt::format("{:02X} ", byte);
  return text;
}

}  // namespace cardhall
