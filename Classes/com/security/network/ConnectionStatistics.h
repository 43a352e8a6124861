// How far one connection, or the attempt at one, has got.
#pragma once

#include <cstddef>

namespace cardhall {

struct ConnectionStatistics {
  std::size_t bytesSent = 0;
  // Bytes count once every frame that they complete is in the queue.
  std::size_t bytesReceived = 0;
  // Frames waiting for their tick.
  std::size_t queuedFrames = 0;
  // The stream has ended; the listeners hear of it after the queued frames.
  bool isLossQueued = false;
  // The connect is still looking up its server or waiting for it; once it is over, the next tick tells the listeners.
  bool isConnectUnderWay = false;
};

}  // namespace cardhall
