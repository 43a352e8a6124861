/*
 * Checks how packets become frames and how frames become packets again, down to the exact bytes.
 * Outgoing packets are packed and compared as hex, while incoming bytes go through the size check,
 * the parsing of one frame and the splitting of a stream. One list of equivalent frames, plain and
 * compressed, feeds both the parsing and the splitting, so a change to it touches several tests.
 */
#include <gmock/gmock.h>

#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/PacketFactory.h"
#include "com/security/network/sPackage.h"
#include "tests/wire/Wire.h"

namespace cardhall::test {
namespace {

std::string framed(const CPacket& packet) { return toHex(PacketFactory::packPacket(packet).value()); }

TEST(Frame, OutgoingBytes) {
  EXPECT_EQ(framed(CPacket(LobbyCommand::Hello)), "90 00 03 00 00 00");
  // The length counts what comes after it: 6 is one controller byte, two command bytes, two for
  // the text's length and one space.
  EXPECT_EQ(framed(CmdSendPingPong(" ")), "90 00 06 00 00 32 00 01 20");
  EXPECT_EQ(framed(Request<LobbyCommand::GetGameConfig>()), "90 00 03 01 03 EC");
}

TEST(Frame, APayloadTooLongForTheLengthFieldIsRefused) {
  CPacket packet(TableCommand::ChatMessage);
  // With the 3 header bytes this makes 32767, or 7F FF, the largest length that a signed short
  // holds. One more byte has to be refused, not wrapped to a negative length.
  packet.putBytes(std::string(32764, 'x'));
  EXPECT_THAT(framed(packet), testing::StartsWith("90 7F FF 01 0B B8 78"));
  packet.putByte(0);
  EXPECT_FALSE(PacketFactory::packPacket(packet));
}

TEST(Frame, Sizes) {
  constexpr int kIncomplete = PacketFactory::kIncomplete;
  constexpr int kInvalid = PacketFactory::kInvalid;
  // A size is the length plus the 3 bytes up to its end, or plus 5 where the first byte is 98 and
  // the length has four bytes. Read as signed, FF FD is -3, which would make a frame of 0 bytes.
  const std::pair<const char*, int> cases[] = {
      {"", kIncomplete},
      {"90 00", kIncomplete},
      {"90 00 00", 3},
      {"90 00 05", 8},
      {"90 7F FF", 32770},
      {"90 80 00", kInvalid},
      {"90 FF FD", kInvalid},
      {"90 FF FF", kInvalid},
      {"98 00 00 00", kIncomplete},
      {"98 00 00 01 00", 261},
      {"98 00 40 00 00", (4 << 20) + 5},
      {"98 00 40 00 01", kInvalid},
      {"98 7F FF FF FF", kInvalid},
      {"98 FF FF FF FB", kInvalid},
  };
  for (const auto& [start, size] : cases) EXPECT_EQ(PacketFactory::getValidSize(hex(start)), size) << start;
}

// Controller 1, command 1, error 2 and the payload 07 in every form. Another program did the compressing.
const std::vector<std::string> kForms = {
    hex("90 0005 01 0001 02 07"),
    hex("98 00000005 01 0001 02 07"),
    hex("B0 000D 789C636460646207000018000C"),
    hex("B8 00000019 1F8B080000000000020363646064620700BB43D25605000000"),
};

TEST(Frame, EveryFormGivesTheSamePacket) {
  for (const auto& frame : kForms) {
    SCOPED_TRACE(toHex(frame));
    CPacket packet = PacketFactory::analyzeData(frame).value();
    EXPECT_EQ(packet.controllerId, 1);
    EXPECT_EQ(packet.commandId, 1);
    EXPECT_EQ(packet.errorCode, 2);
    // Parsing again must not move the read position, or the payload byte 07 would be taken for
    // part of the header.
    packet.parseHeader();
    EXPECT_EQ(packet.getByte(), 7) << "the header is read once";
  }
}

TEST(Frame, UnusableBodiesGiveNoPacket) {
  const std::string whole = kForms[2].substr(3);
  // The frame 90 0003 and the last one hold a controller and a command but no error code. 90 0005
  // promises one byte more than it brings, and B0 000C ends one byte before its zlib stream does.
  const std::string frames[] = {
      "",
      hex("90 0000"),
      hex("90 0003 01 0001"),
      hex("90 0005 01 0001 00"),
      hex("B0 0000"),
      hex("B0 0004 01 0001 00"),
      hex("B0 000C") + whole.substr(0, 12),
      frameOf(hex("01 0001"), Compression::Zlib),
  };
  for (const auto& frame : frames) EXPECT_FALSE(PacketFactory::analyzeData(frame)) << toHex(frame);
}

TEST(Frame, InflatingStopsAtSixteenMebibytes) {
  std::string body(16 << 20, 'x');
  // A last byte unlike the rest shows whether the inflated body kept its end.
  body.back() = 'y';
  EXPECT_TRUE(PacketFactory::analyzeData(frameOf(body, Compression::Gzip)).value().getData() == body);
  EXPECT_FALSE(PacketFactory::analyzeData(frameOf(body + 'z', Compression::Zlib)));
}

TEST(Frame, AStreamCutAnywhereGivesTheSameFrames) {
  std::string stream;
  for (const auto& frame : kForms) stream += frame;
  // The 64 bytes are cut at each of 2145 pairs of places. Equal cuts count too, so some of the
  // reads are empty.
  for (std::size_t first = 0; first <= stream.size(); ++first) {
    for (std::size_t second = first; second <= stream.size(); ++second) {
      sPackage accumulator;
      std::vector<std::string> frames;
      for (const auto& read : {stream.substr(0, first), stream.substr(first, second - first), stream.substr(second)}) {
        accumulator.append(read);
        while (const auto frame = accumulator.split()) frames.emplace_back(*frame);
        ASSERT_FALSE(accumulator.isBroken());
      }
      ASSERT_EQ(frames, kForms) << "cut at " << first << " and " << second;
    }
  }
}

}  // namespace
}  // namespace cardhall::test
