// One connect on a thread of its own, so that the game goes on drawing while the server is looked up and answers.
#pragma once

#include <memory>
#include <string>

#include "com/security/network/CommonSocket.h"

namespace cardhall {

// Owned by the main thread. Dropping an attempt that is not yet over lets its thread run on alone: the thread closes
// the socket when the attempt ends, and nobody hears how it went.
class ConnectAttempt {
 public:
  // The thread starts at once. The socket sets how long the attempt may take.
  ConnectAttempt(std::unique_ptr<CommonSocket> socket, std::string host, int port);
  ConnectAttempt(const ConnectAttempt&) = delete;
  ConnectAttempt& operator=(const ConnectAttempt&) = delete;
  ~ConnectAttempt();

  bool isOver() const;
  // Once it is over: the connected socket, or null when the attempt failed, whose socket is then closed.
  std::unique_ptr<CommonSocket> takeSocket();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

}  // namespace cardhall
