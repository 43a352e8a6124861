#include "sandbox/hall/Session.h"

#include "com/security/network/PacketFactory.h"

namespace cardhall::sandbox {
namespace {

// A client's frames are never long and never compressed.
constexpr char kClientFlags = '\x90';
// Flags, length, controller id, command id.
constexpr int kHeaderSize = 6;

}  // namespace

std::vector<Request> Session::receive() {
  const std::string arrived = socket_->read();
  bytesReceived_ += arrived.size();
  unread_ += arrived;

  std::vector<Request> requests;
  std::string_view stream = unread_;
  while (!stream.empty()) {
    const int size = PacketFactory::getValidSize(stream);
    if (stream.front() != kClientFlags || (size < kHeaderSize && size != PacketFactory::kIncomplete)) {
      close();
      break;
    }
    if (size == PacketFactory::kIncomplete || size > std::ssize(stream)) break;
    MessageBuffer frame(stream.substr(0, size));
    frame.skip(kHeaderSize - 2);
    requests.push_back({frame.getShort(), MessageBuffer(frame.getData().substr(kHeaderSize))});
    stream.remove_prefix(size);
  }
  unread_.erase(0, unread_.size() - stream.size());
  return requests;
}

void Session::send(const Message& message) {
  if (isMuted || !isOpen()) return;
  sendRaw(message.frame());
  ++messagesSent_;
  if (messagesLeft_) closeAfter(*messagesLeft_ - 1);
}

void Session::sendRaw(std::string_view bytes) {
  if (!isOpen()) return;
  bytesSent_ += bytes.size();
  socket_->write(bytes);
}

void Session::closeAfter(int messages) {
  messagesLeft_ = messages;
  if (messages <= 0) close();
}

}  // namespace cardhall::sandbox
