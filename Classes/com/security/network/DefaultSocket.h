// A TCP socket over IPv4.
#pragma once

#include <chrono>

#include "com/security/network/CommonSocket.h"

namespace cardhall {

// How long a connect may take, the lookup of the server's name included.
inline constexpr std::chrono::seconds kConnectTimeLimit{5};

class DefaultSocket : public CommonSocket {
 public:
  // Connecting, the name's lookup included, gives up after `timeout`; so does a write, which holds up the main thread.
  explicit DefaultSocket(std::chrono::milliseconds timeout = kConnectTimeLimit) : timeout_(timeout) {}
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
