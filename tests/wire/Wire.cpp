/*
 * Builds frames from bodies and reads packets back out of frames, for tests that compare bytes.
 * Fields are joined by group() into a Raw, and frameOf() compresses the body where asked and puts
 * flags and length in front. fromFrame() takes a plain short frame apart again, and a packet
 * prints through toHex().
 */
#include "tests/wire/Wire.h"

#include <ostream>
#include <sstream>

#define ZLIB_CONST
#include <zlib.h>

#include "com/security/network/PacketFactory.h"
#include "com/security/network/SocketEV.h"

namespace cardhall::test {
namespace {

std::string deflateBody(std::string_view body, Compression compression) {
  constexpr int kMemoryLevel = 8;
  // Adding 16 to the window bits makes zlib write a gzip wrapper instead of its own: 15 + 16 = 31.
  const int window = compression == Compression::Gzip ? MAX_WBITS + 16 : MAX_WBITS;
  z_stream stream{};
  deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, window, kMemoryLevel, Z_DEFAULT_STRATEGY);
  // Room for the worst case lets a single deflate() with Z_FINISH do it all; resize() then cuts
  // off the surplus.
  std::string compressed(deflateBound(&stream, body.size()), '\0');
  stream.next_in = reinterpret_cast<const Bytef*>(body.data());
  stream.avail_in = static_cast<uInt>(body.size());
  stream.next_out = reinterpret_cast<Bytef*>(compressed.data());
  stream.avail_out = static_cast<uInt>(compressed.size());
  deflate(&stream, Z_FINISH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);
  return compressed;
}

}  // namespace

std::string hex(std::string_view digits) {
  std::istringstream words{std::string(digits)};
  std::string bytes;
  for (std::string word; words >> word;) {
    // Spaces between bytes may be left out, and an odd digit at a word's end makes a byte of its
    // own: "123" gives 12 and 03.
    for (std::size_t i = 0; i < word.size(); i += 2) bytes += static_cast<char>(std::stoi(word.substr(i, 2), {}, 16));
  }
  return bytes;
}

std::string toHex(std::string_view bytes) {
  std::string text = SocketEV::char_2_str(bytes);
  if (!text.empty()) text.pop_back();
  return text;
}

Raw playerEntry(const st_PlayerFull& player) {
  return group(String(player.avatarUrl), Int(player.userId), String(player.name), Long(player.gold),
               Long(player.experience), Int(player.winCount), Int(player.loseCount), Int(player.avatarId), String(""));
}

Raw playerList(const std::vector<st_PlayerFull>& players) {
  std::vector<Raw> entries;
  for (const auto& player : players) entries.push_back(playerEntry(player));
  return list<Raw>(entries);
}

std::string frameOf(std::string_view body, Compression compression) {
  const bool isCompressed = compression != Compression::None;
  const Raw content{isCompressed ? deflateBody(body, compression) : std::string(body)};
  // Measured after compression, so a large body that shrinks enough still goes out in the short
  // form.
  const std::size_t size = content.bytes.size();
  const bool isLong = size > PacketFactory::kMaxShortBodySize;
  const Raw length = isLong ? group(Int(size)) : group(Short(size));
  return group(Byte(PacketFactory::genHeader(isLong, isCompressed)), length, content).bytes;
}

SentPacket SentPacket::fromFrame(std::string_view frame) {
  // Fits the short form, whose length is a Short; the long form has an Int there.
  constexpr int kFlagsLengthAndController = 4;
  MessageBuffer buffer(frame);
  buffer.skip(kFlagsLengthAndController);
  // Braced initializers run from left to right, so the id is read before the remaining bytes are
  // counted.
  return {.commandId = buffer.getShort(), .payload = buffer.getBytes(buffer.getRemaining())};
}

std::ostream& operator<<(std::ostream& stream, const SentPacket& packet) {
  return stream << packet.commandId << " [" << toHex(packet.payload) << "]";
}

}  // namespace cardhall::test
