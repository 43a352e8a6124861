// A server's byte stream, through frame cutting, inflating and the records that all tables share.
#include <cstdlib>

#include "com/security/network/PacketFactory.h"
#include "com/security/network/TableMessages.h"
#include "com/security/network/sPackage.h"

namespace cardhall {
namespace {

// readSize must be above 0 unless the stream is empty, or the loop would not advance.
std::vector<std::string> cutFrames(std::string_view stream, std::size_t readSize) {
  sPackage accumulator;
  std::vector<std::string> frames;
  for (std::size_t start = 0; start < stream.size() && !accumulator.isBroken(); start += readSize) {
    accumulator.append(stream.substr(start, readSize));
    while (const auto frame = accumulator.split()) frames.emplace_back(*frame);
  }
  return frames;
}

// Aborts in every build, unlike assert, so that the fuzzer sees a broken rule as a crash.
void require(bool condition) {
  if (!condition) std::abort();
}

void readRecords(const CPacket& packet) {
  decode<CmdReceiveChatMessage>(packet);
  decode<CmdReceiveNewUserJoin>(packet);
  const auto table = decode<CmdReceiveJoinRoomSuccess>(packet);
  // Each entry takes at least a byte, so more entries than bytes would mean that a false count was
  // believed.
  require(std::ssize(table.seatStatuses) + std::ssize(table.players) <= packet.getSize());
  for (const auto& player : table.players) require(player.gold == clampGold(player.gold));

  // Reading moves the position, and the nested lists have to share one, hence a copy captured by
  // reference.
  CPacket lists = packet;
  const auto rows = lists.getList<Count::Int>([&lists] { return lists.getList(&MessageBuffer::getFloat); });
  require(std::ssize(rows) <= packet.getSize() && lists.getRemaining() >= 0);
}

void receive(std::string_view stream) {
  const auto frames = cutFrames(stream, stream.size());
  // The reads are 1 to 7 bytes, as 20 bytes give 1 + 20 % 7 = 7, and the frames must not depend on
  // how the stream was split.
  require(frames == cutFrames(stream, 1 + stream.size() % 7));
  for (const auto& frame : frames) {
    if (const auto packet = PacketFactory::analyzeData(frame)) readRecords(*packet);
  }
}

}  // namespace
}  // namespace cardhall

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  cardhall::receive({reinterpret_cast<const char*>(data), size});
  return 0;
}
