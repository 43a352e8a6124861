// For tests that need the connection at once: connects, and runs the main loop until the listeners have heard how the
// attempt went. The test's clock stands still meanwhile.
#pragma once

#include "com/security/network/SocketEV.h"
#include "engine/scene/Scheduler.h"
#include "tests/wire/WaitUntil.h"

namespace cardhall::test {

inline void awaitConnect() {
  SocketEV& transport = SocketEV::getInstance();
  while (transport.isConnectPending()) {
    waitUntil("the connect is over", [&] { return !transport.getStatistics().isConnectUnderWay; });
    Scheduler::getInstance().tick(0);
  }
}

inline void connectNow(const std::string& host, int port) {
  SocketEV::getInstance().connect(host, port);
  awaitConnect();
}

}  // namespace cardhall::test
