// Writes what a server would say, field by field or as literal bytes.
//   serverPacket(TableCommand::JoinRoomSuccess, Byte(0), Long(500), list<Byte>({1, 0, 1}), String("An"))
#pragma once

#include <iosfwd>

#include "com/security/network/CPacket.h"
#include "com/security/network/st_PlayerFull.h"

namespace cardhall::test {

using wire::Bool, wire::Byte, wire::Float, wire::Int, wire::Long, wire::Short, wire::String;

// hex("90 00 03") is those three bytes, and toHex() of them is that text.
std::string hex(std::string_view digits);
std::string toHex(std::string_view bytes);

// A field of bytes that go out as they are.
struct Raw {
  void writeTo(MessageBuffer& buffer) const { buffer.putBytes(bytes); }

  std::string bytes;
};

// Several fields as one.
template <class... Fields>
Raw group(const Fields&... fields) {
  MessageBuffer buffer;
  (fields.writeTo(buffer), ...);
  return {std::string(buffer.getData())};
}

//   list<Byte>({4, 8}), list<Long, Count::Byte>(amounts), list<Raw>({group(Byte(1), Int(50)), ...})
template <class Field, Count count = Count::Short, class Range = std::initializer_list<Field>>
Raw list(const Range& elements) {
  MessageBuffer buffer;
  buffer.putList<count>(elements, [&buffer](const Field& field) { field.writeTo(buffer); });
  return {std::string(buffer.getData())};
}

// What readPlayer() and readPlayers() read. An empty seat is `{}`.
Raw playerEntry(const st_PlayerFull& player);
Raw playerList(const std::vector<st_PlayerFull>& players);

// A packet as a listener gets it, with an error byte or without.
template <class... Fields>
CPacket serverError(CommandId command, int errorCode, const Fields&... fields) {
  CPacket packet(group(Byte(1), Short(command.value), Byte(errorCode), fields...).bytes);
  packet.parseHeader();
  return packet;
}

template <class... Fields>
CPacket serverPacket(CommandId command, const Fields&... fields) {
  return serverError(command, 0, fields...);
}

enum class Compression { None, Zlib, Gzip };

// A frame around a body, in the long form only when it needs that.
std::string frameOf(std::string_view body, Compression compression = Compression::None);

// A message from the client, in a form that compares and prints well.
//   EXPECT_THAT(peer.takePackets(), ElementsAre(sent(TableCommand::Emoticon, Byte(7), Byte(0))));
struct SentPacket {
  static SentPacket fromFrame(std::string_view frame);

  bool operator==(const SentPacket&) const = default;

  int commandId = 0;
  std::string payload;
};

std::ostream& operator<<(std::ostream& stream, const SentPacket& packet);

template <class... Fields>
SentPacket sent(CommandId command, const Fields&... fields) {
  return {command.value, group(fields...).bytes};
}

}  // namespace cardhall::test
