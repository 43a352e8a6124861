// A TCP socket over IPv4.
#pragma once

#include <chrono>

#include "com/security/network/CommonSocket.h"

namespace cardhall {

class DefaultSocket : public CommonSocket {
 public:
  // Connecting and writing hold up the main thread, so each gives up after `timeout`.
  explicit DefaultSocket(std::chrono::milliseconds timeout = std::chrono::seconds(5)) : timeout_(timeout) {}
  DefaultSocket(const DefaultSocket&) = delete;
  DefaultSocket& operator=(const DefaultSocket&) = delete;
  ~DefaultSocket() override { closeSocket(); }

  bool connectSocket(const std::string& host, int port) override;
  int readData(std::span<char> buffer) override;
  int sendData(std::string_view bytes) override;
  void shutdownSocket() override;
  // Returns at once. What is left to send still has the linger's time to go, on a thread of the sockets' own.
  void closeSocket() override;

 private:
  std::chrono::milliseconds timeout_;
  int handle_ = -1;
};

}  // namespace cardhall
