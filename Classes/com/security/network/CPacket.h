// One message to or from a game server, and the base of the records that spell out each message's fields.
#pragma once

#include <concepts>

#include "com/security/network/Command.h"
#include "com/security/network/MessageBuffer.h"

namespace cardhall {

// A command as a value of any enum, or as a plain number.
struct CommandId {
  constexpr CommandId(int id) : value(id) {}
  template <class Command>
  requires std::is_enum_v<Command>
  constexpr CommandId(Command command) : value(static_cast<int>(command)) {}

  int value;
};

// The buffer of a received packet holds its header and its payload; that of an outgoing one, only the payload.
class CPacket : public MessageBuffer {
 public:
  // Controller, command and error. The client's own messages have no error byte.
  static constexpr int kReceivedHeaderSize = 4;
  static constexpr int kSentHeaderSize = 3;

  CPacket() = default;
  // An empty outgoing message.
  explicit CPacket(CommandId command);
  // A received body, whose header is still to be parsed.
  explicit CPacket(std::string_view body) : MessageBuffer(body) {}

  // Reads the three fields below from the start of a received body, once.
  void parseHeader();

  //   switch (packet.command<TableCommand>()) { ... }
  template <class Command>
  Command command() const {
    return static_cast<Command>(commandId);
  }

  int controllerId = 1;
  int commandId = 0;
  int errorCode = 0;

 private:
  bool parsed_ = false;
};

// Reads a received packet as a record: a struct derived from CPacket, with fields and a readData() that fills them.
template <std::derived_from<CPacket> Record>
Record decode(const CPacket& packet) {
  Record record{};
  record.reload(packet.getData());
  record.readData();
  return record;
}

// The kinds of field that a Request is made of.
namespace wire {

template <class Value, void (MessageBuffer::*put)(Value)>
struct Field {
  template <class From>
  requires std::convertible_to<const From&, Value> || std::is_enum_v<From> Field(const From& from)
      : value(static_cast<Value>(from)) {}

  void writeTo(MessageBuffer& buffer) const { (buffer.*put)(value); }

  Value value;
};

using Byte = Field<int, &MessageBuffer::putByte>;
using Bool = Field<bool, &MessageBuffer::putBool>;
using Short = Field<int, &MessageBuffer::putShort>;
using Int = Field<int, &MessageBuffer::putInt>;
using Long = Field<std::int64_t, &MessageBuffer::putLong>;
using Float = Field<float, &MessageBuffer::putFloat>;
using String = Field<std::string_view, &MessageBuffer::putString>;

}  // namespace wire

// An outgoing message. One of plain fields is a single line:
//   using CmdSendQuickJoin = Request<LobbyCommand::QuickJoin, wire::Byte>;
//   sendToServer(CmdSendQuickJoin(betIndex));
// Any other derives from Request<command>, has a putData() and is made by encode().
template <auto id, class... Fields>
struct Request : CPacket {
  Request(const Fields&... fields) : CPacket(CommandId(id)) { (fields.writeTo(*this), ...); }
};

//   sendToServer(encode<CmdSendPlayCard>(cards));
template <std::derived_from<CPacket> Message, class... Args>
Message encode(Args&&... args) {
  Message message;
  message.putData(std::forward<Args>(args)...);
  return message;
}

}  // namespace cardhall
