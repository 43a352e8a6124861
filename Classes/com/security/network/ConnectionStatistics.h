// How far one connection has got.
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
};

}  // namespace cardhall
