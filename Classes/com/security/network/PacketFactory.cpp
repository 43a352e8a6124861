/*
 * Wraps outgoing packets in frames and turns received frames back into packets. A receiver first
 * asks getValidSize() how long the frame at the front of its stream is, then hands exactly that
 * many bytes to analyzeData(), which inflates the body if its flag says so and parses the header.
 * Outgoing frames use the short length and are not compressed. No state is kept between calls.
 */
#include "com/security/network/PacketFactory.h"

#define ZLIB_CONST
#include <zlib.h>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

constexpr int kFixedFlags = 0x90;
constexpr int kCompressedFlag = 0x20;
constexpr int kLongLengthFlag = 0x08;

constexpr std::size_t kShortPrefixSize = 3;
constexpr std::size_t kLongPrefixSize = 5;

constexpr std::size_t kFirstInflatedSize = 20480;
// Adding 32 makes zlib detect by itself whether the header is zlib's or gzip's.
constexpr int kZlibOrGzipWindow = MAX_WBITS + 32;

std::size_t prefixSize(char flags) { return flags & kLongLengthFlag ? kLongPrefixSize : kShortPrefixSize; }

std::optional<std::string> inflateBody(std::string_view compressed) {
  z_stream stream{};
  if (inflateInit2(&stream, kZlibOrGzipWindow) != Z_OK) return std::nullopt;
  stream.next_in = reinterpret_cast<const Bytef*>(compressed.data());
  stream.avail_in = static_cast<uInt>(compressed.size());

  constexpr std::size_t kLimit = PacketFactory::kMaxInflatedSize;
  std::string body;
  int status = Z_OK;
  // At the limit there is no room left, so zlib either finds the end of the stream or gives up.
  while (status == Z_OK) {
    // The zeroed stream has no room, so the first pass allocates 20480 bytes; each time the room
    // runs out the size doubles, up to kLimit.
    if (stream.avail_out == 0) body.resize(std::clamp(2 * body.size(), kFirstInflatedSize, kLimit));
    // Worked out again on each pass, because resize() may have moved the buffer.
    stream.next_out = reinterpret_cast<Bytef*>(body.data()) + stream.total_out;
    stream.avail_out = static_cast<uInt>(body.size() - stream.total_out);
    status = inflate(&stream, Z_NO_FLUSH);
  }
  body.resize(stream.total_out);
  inflateEnd(&stream);
  // Input that ends early stops the loop with an error status, so a partial body is never
  // returned.
  if (status != Z_STREAM_END) return std::nullopt;
  return body;
}

std::optional<CPacket> readBody(std::string_view body) {
  if (body.size() < CPacket::kReceivedHeaderSize) {
    log::warning("Dropped a frame of {} bytes, too few for a header", body.size());
    return std::nullopt;
  }
  CPacket packet(body);
  packet.parseHeader();
  return packet;
}

}  // namespace

int PacketFactory::genHeader(bool isLongLength, bool isCompressed) {
  return kFixedFlags | (isLongLength ? kLongLengthFlag : 0) | (isCompressed ? kCompressedFlag : 0);
}

std::optional<std::string> PacketFactory::packPacket(const CPacket& packet) {
  const int bodySize = CPacket::kSentHeaderSize + packet.getSize();
  // The length is read back as a signed 16-bit number, so a larger one would come out negative.
  if (bodySize > kMaxShortBodySize) {
    log::warning("Command {} was not sent: {} bytes are too many for a frame", packet.commandId, packet.getSize());
    return std::nullopt;
  }
  MessageBuffer frame;
  frame.putByte(genHeader(false, false));
  frame.putShort(bodySize);
  frame.putByte(packet.controllerId);
  frame.putShort(packet.commandId);
  frame.putBytes(packet.getData());
  return std::string(frame.getData());
}

int PacketFactory::getValidSize(std::string_view stream) {
  if (stream.empty() || stream.size() < prefixSize(stream[0])) return kIncomplete;
  MessageBuffer prefix(stream.substr(0, prefixSize(stream[0])));
  const int bodySize = prefix.getByte() & kLongLengthFlag ? prefix.getInt() : prefix.getShort();
  // The length counts the body alone. For 90 00 03 the answer is 3 + 3 = 6, even if only the
  // prefix has arrived.
  return bodySize < 0 || bodySize > kMaxBodySize ? kInvalid : prefix.getSize() + bodySize;
}

std::optional<CPacket> PacketFactory::analyzeData(std::string_view frame) {
  // Also turns away an empty frame, since kIncomplete equals no size; frame[0] below relies on
  // that.
  if (getValidSize(frame) != std::ssize(frame)) return std::nullopt;
  const std::string_view body = frame.substr(prefixSize(frame[0]));
  if (!(frame[0] & kCompressedFlag)) return readBody(body);
  if (const auto inflated = inflateBody(body)) return readBody(*inflated);
  log::warning("Dropped a frame that does not inflate");
  return std::nullopt;
}

}  // namespace cardhall
