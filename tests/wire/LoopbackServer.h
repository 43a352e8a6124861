// Listening sockets on loopback that accept nothing by themselves.
#pragma once

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "com/security/network/DefaultSocket.h"
#include "tests/wire/ScriptedPeer.h"

namespace cardhall::test {

struct LoopbackServer {
  explicit LoopbackServer(int backlog) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* name = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    EXPECT_TRUE(bind(handle, name, size) == 0 && listen(handle, backlog) == 0 && getsockname(handle, name, &size) == 0);
    port = ntohs(address.sin_port);
  }
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;
  ~LoopbackServer() { close(handle); }

  const int handle = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
};

// A server whose backlog is full ignores further attempts, as one does that a phone in a tunnel cannot reach.
struct UnreachableServer {
  UnreachableServer() { EXPECT_TRUE(filler.connectSocket(ScriptedPeer::kHost, listener.port)); }

  LoopbackServer listener{0};
  // Holds the one place that the backlog has.
  DefaultSocket filler;
};

}  // namespace cardhall::test
