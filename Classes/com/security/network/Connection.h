// One open connection: its socket, its reader thread and the frames that have arrived. None of them outlives it.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "com/security/network/CommonSocket.h"
#include "com/security/network/ConnectionStatistics.h"
#include "com/security/network/sPackage.h"

namespace cardhall {

class Connection {
 public:
  // With this much in the queue the reader pauses, so that a flood waits in the network and not in our memory.
  static constexpr std::size_t kMaxQueuedBytes = 8 << 20;

  // Starts reading from a connected socket.
  explicit Connection(std::unique_ptr<CommonSocket> socket);
  ~Connection();

  // False from the moment that a read or a write fails.
  bool isOpen() const { return isOpen_; }

  // Writes all the bytes, or loses the connection.
  bool write(std::string_view bytes);

  std::optional<std::string> takeFrame();

  // True once the stream has ended and its last frame was taken.
  bool isFinished() const;

  ConnectionStatistics getStatistics() const;

 private:
  void networkThread();
  // Queues the frames that one read completes; false when there is to be no further read.
  bool read();

  const std::unique_ptr<CommonSocket> socket_;
  std::atomic<bool> isOpen_ = true;
  std::size_t bytesSent_ = 0;
  sPackage accumulator_;  // The reader's alone.

  mutable std::mutex receiveMutex_;  // Guards the members from here to the thread.
  std::condition_variable hasRoom_;
  std::deque<std::string> receiveQueue_;
  std::size_t queuedBytes_ = 0;
  std::size_t bytesReceived_ = 0;
  bool isLossQueued_ = false;
  bool stopThread_ = false;

  std::thread thread_;
};

}  // namespace cardhall
