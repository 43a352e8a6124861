/*
 * Runs a blocking connect on a detached thread and settles who ends up with the socket. The thread
 * and the attempt share a State, and its mutex orders the end of the connect against the drop of
 * the attempt: whichever comes second disposes of the socket. Closing happens outside the lock, so
 * neither side waits for the other's close.
 */
#include "com/security/network/ConnectAttempt.h"

#include <mutex>
#include <thread>

namespace cardhall {

// Shared by the main thread and the attempt's own, which may outlive the attempt.
struct ConnectAttempt::State {
  std::mutex mutex;
  // Touched by the attempt's thread alone until `isOver`; then by whoever holds the mutex.
  std::unique_ptr<CommonSocket> socket;
  bool isOver = false;
  bool isConnected = false;
  bool isDropped = false;
};

namespace {

void closeAndDestroy(std::unique_ptr<CommonSocket> socket) {
  if (socket) socket->closeSocket();
}

}  // namespace

ConnectAttempt::ConnectAttempt(std::unique_ptr<CommonSocket> socket, std::string host, int port)
    : state_(std::make_shared<State>()) {
  // Taken before the pointer moves into the state. The thread connects through it without the
  // lock, and the socket stays put because nobody moves it until `isOver`.
  CommonSocket& connecting = *socket;
  state_->socket = std::move(socket);
  std::thread([state = state_, &connecting, host = std::move(host), port] {
    const bool isConnected = connecting.connectSocket(host, port);
    std::unique_ptr<CommonSocket> dropped;
    {
      const std::lock_guard lock(state->mutex);
      state->isOver = true;
      state->isConnected = isConnected;
      // The destructor ran first and left the socket here, so this thread has to close it.
      if (state->isDropped) dropped = std::move(state->socket);
    }
    closeAndDestroy(std::move(dropped));
  }).detach();
}

ConnectAttempt::~ConnectAttempt() {
  std::unique_ptr<CommonSocket> socket;
  {
    const std::lock_guard lock(state_->mutex);
    state_->isDropped = true;
    // While the connect still runs, the socket is left to the thread. After takeSocket() the
    // pointer is already null and nothing is closed.
    if (state_->isOver) socket = std::move(state_->socket);
  }
  closeAndDestroy(std::move(socket));
}

bool ConnectAttempt::isOver() const {
  const std::lock_guard lock(state_->mutex);
  return state_->isOver;
}

std::unique_ptr<CommonSocket> ConnectAttempt::takeSocket() {
  std::unique_ptr<CommonSocket> socket;
  {
    const std::lock_guard lock(state_->mutex);
    if (!state_->isOver) return nullptr;
    // Leaves null behind, so a second call returns null even after a successful connect.
    socket = std::move(state_->socket);
    if (state_->isConnected) return socket;
  }
  closeAndDestroy(std::move(socket));
  return nullptr;
}

}  // namespace cardhall
