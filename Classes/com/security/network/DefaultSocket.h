// A TCP socket over IPv4.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <netinet/in.h>

#include "com/security/network/CommonSocket.h"

namespace cardhall {

// How long a connect may take, the lookup of the server's name included.
inline constexpr std::chrono::seconds kConnectTimeLimit{5};

// The IPv4 address of a server's name, or none. It runs on a thread of its own and may take as long as it likes: the
// connect waits for it no longer than its time limit, and then leaves it to finish alone.
using Resolver = std::function<std::optional<in_addr>(const std::string& name)>;

// Asks the system.
std::optional<in_addr> systemResolver(const std::string& name);

class DefaultSocket : public CommonSocket {
 public:
  // Connecting, the name's lookup included, gives up after `timeout`; so does a write, which holds up the main thread.
  // A name that is not a number is looked up with `resolve`.
  explicit DefaultSocket(std::chrono::milliseconds timeout = kConnectTimeLimit, Resolver resolve = systemResolver)
      : timeout_(timeout), resolve_(std::move(resolve)) {}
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
  Resolver resolve_;
  int handle_ = -1;
};

}  // namespace cardhall
