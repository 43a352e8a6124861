/*
 * Hands out stored bytes, then keeps the reading thread blocked until another thread shuts the
 * socket down.
 */
#include "tests/wire/MemorySocket.h"

#include "com/security/network/SocketEV.h"

namespace cardhall::test {

void MemorySocket::install(const std::string& incoming) {
  SocketEV::getInstance().setSocketFactory([incoming] { return std::make_unique<MemorySocket>(incoming); });
}

int MemorySocket::readData(std::span<char> buffer) {
  const std::size_t count = incoming_.copy(buffer.data(), buffer.size(), position_);
  position_ += count;
  if (count == 0) {
    std::unique_lock lock(mutex_);
    // The flag is tested before waiting, so a shutdown that came first is not missed, and 0 is
    // returned.
    shutDown_.wait(lock, [this] { return isShutDown_; });
  }
  return static_cast<int>(count);
}

void MemorySocket::shutdownSocket() {
  const std::lock_guard lock(mutex_);
  isShutDown_ = true;
  shutDown_.notify_one();
}

}  // namespace cardhall::test
