#include "com/security/network/Connection.h"

#include <array>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr std::size_t kReadSize = 5000;

// Even an empty frame takes up room in the queue.
std::size_t footprint(std::string_view frame) { return sizeof(std::string) + frame.size(); }

}  // namespace

Connection::Connection(std::unique_ptr<CommonSocket> socket)
    : socket_(std::move(socket)), thread_(&Connection::networkThread, this) {}

Connection::~Connection() {
  {
    const std::lock_guard lock(receiveMutex_);
    stopThread_ = true;
  }
  hasRoom_.notify_one();
  // Closing while the reader still runs could hand it a descriptor that has come to mean something else.
  socket_->shutdownSocket();
  thread_.join();
  socket_->closeSocket();
}

bool Connection::write(std::string_view bytes) {
  while (isOpen_ && !bytes.empty()) {
    const int written = socket_->sendData(bytes);
    if (written > 0) {
      bytesSent_ += written;
      bytes.remove_prefix(written);
    } else {
      // The reader queues the loss, after whatever the server said before it hung up.
      isOpen_ = false;
      socket_->shutdownSocket();
    }
  }
  return bytes.empty();
}

std::optional<std::string> Connection::takeFrame() {
  const std::lock_guard lock(receiveMutex_);
  if (receiveQueue_.empty()) return std::nullopt;
  std::string frame = std::move(receiveQueue_.front());
  receiveQueue_.pop_front();
  queuedBytes_ -= footprint(frame);
  hasRoom_.notify_one();
  return frame;
}

bool Connection::isFinished() const {
  const std::lock_guard lock(receiveMutex_);
  return isLossQueued_ && receiveQueue_.empty();
}

ConnectionStatistics Connection::getStatistics() const {
  const std::lock_guard lock(receiveMutex_);
  return {.bytesSent = bytesSent_,
          .bytesReceived = bytesReceived_,
          .queuedFrames = receiveQueue_.size(),
          .isLossQueued = isLossQueued_};
}

void Connection::networkThread() {
  while (read()) continue;
  if (accumulator_.isBroken()) log::warning("The server sent a frame of an impossible length");
  isOpen_ = false;
  const std::lock_guard lock(receiveMutex_);
  isLossQueued_ = true;
}

bool Connection::read() {
  std::array<char, kReadSize> buffer;
  const int count = socket_->readData(buffer);
  if (count <= 0) return false;
  accumulator_.append(std::string_view(buffer.data(), count));

  std::unique_lock lock(receiveMutex_);
  while (const auto frame = accumulator_.split()) {
    receiveQueue_.emplace_back(*frame);
    queuedBytes_ += footprint(*frame);
  }
  if (accumulator_.isBroken()) return false;  // Left uncounted: what these bytes come to is the loss.
  bytesReceived_ += count;
  hasRoom_.wait(lock, [this] { return stopThread_ || queuedBytes_ < kMaxQueuedBytes; });
  return !stopThread_;
}

}  // namespace cardhall
