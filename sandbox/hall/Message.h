// The packets of a game connection: a Request comes from the client, a Message goes to it.
#pragma once

#include <span>

#include "com/security/network/MessageBuffer.h"
#include "games/table/rules/Card.h"

namespace cardhall::sandbox {

struct Request {
  // As one of the enums of command ids, to switch on.
  template <class Command>
  Command as() const {
    return static_cast<Command>(command);
  }

  int command = 0;
  MessageBuffer payload;
};

// Reads like its wire layout:
//   Message(Command::Play).byte(seat).cards(hand).list(passed, &Message::flag)
class Message {
 public:
  // The command is a number, or a member of an enum of command ids.
  template <class Command>
  requires std::is_enum_v<Command> || std::is_integral_v<Command>
  explicit Message(Command command, int error = 0) { byte(kController).int16(static_cast<int>(command)).byte(error); }

  Message& byte(int value);
  Message& flag(bool value);
  Message& int16(int value);
  // Takes 64 bits because some amounts travel in 32; it stops at the ends of that range.
  Message& int32(std::int64_t value);
  Message& int64(std::int64_t value);
  Message& real(float value);
  Message& text(std::string_view value);
  // A 16-bit count, then one byte for each card.
  Message& cards(std::span<const Card> cards);

  // A count, then the elements. `write` is one of the functions above, or takes the message and an element.
  template <Count count = Count::Short, class Range, class Write>
  Message& list(const Range& elements, Write write) {
    body_.putList<count>(elements,
                         [&](const std::ranges::range_value_t<Range>& element) { std::invoke(write, *this, element); });
    return *this;
  }

  std::string frame() const;

 private:
  static constexpr int kController = 1;

  MessageBuffer body_;
};

}  // namespace cardhall::sandbox
