// A socket with no network behind it, for fuzzers, benchmarks and failures that TCP will not produce on demand.
#pragma once

#include <condition_variable>
#include <mutex>

#include "com/security/network/CommonSocket.h"

namespace cardhall::test {

// It connects to anything, swallows what is written, yields its `incoming` bytes and then stays silent.
class MemorySocket : public CommonSocket {
 public:
  // From now on SocketEV connects through these.
  static void install(const std::string& incoming = "");

  explicit MemorySocket(std::string incoming = "") : incoming_(std::move(incoming)) {}

  bool connectSocket(const std::string&, int) override { return true; }
  int readData(std::span<char> buffer) override;
  int sendData(std::string_view bytes) override { return static_cast<int>(bytes.size()); }
  void shutdownSocket() override;
  void closeSocket() override {}

 private:
  std::string incoming_;
  std::size_t position_ = 0;
  std::mutex mutex_;
  std::condition_variable shutDown_;
  bool isShutDown_ = false;
};

}  // namespace cardhall::test
