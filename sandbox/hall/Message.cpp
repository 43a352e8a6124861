/*
 * Builds a packet body field by field, each call returning the message so that calls chain in wire
 * order.
 */
#include "sandbox/hall/Message.h"

#include "com/security/network/PacketFactory.h"

namespace cardhall::sandbox {

Message& Message::byte(int value) {
  body_.putByte(value);
  return *this;
}

Message& Message::flag(bool value) { return byte(value); }

Message& Message::int16(int value) {
  body_.putShort(value);
  return *this;
}

Message& Message::int32(std::int64_t value) {
  // 3'000'000'000 goes out as 2'147'483'647, where a plain cast would turn it negative.
  body_.putInt(static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX)));
  return *this;
}

Message& Message::int64(std::int64_t value) {
  body_.putLong(value);
  return *this;
}

Message& Message::real(float value) {
  body_.putFloat(value);
  return *this;
}

Message& Message::text(std::string_view value) {
  body_.putString(value);
  return *this;
}

Message& Message::cards(std::span<const Card> cards) {
  return list(cards, [](Message& message, Card card) { message.byte(card.id()); });
}

// Puts the header byte and the size before the body. The header's flag and the width of the size
// must both follow isLong, or the reader would misplace the body. The message itself is unchanged
// and can go to several listeners.
std::string Message::frame() const {
  const bool isLong = body_.getSize() > PacketFactory::kMaxShortBodySize;
  MessageBuffer frame;
  frame.putByte(PacketFactory::genHeader(isLong, false));
  isLong ? frame.putInt(body_.getSize()) : frame.putShort(body_.getSize());
  frame.putBytes(body_.getData());
  return std::string(frame.getData());
}

}  // namespace cardhall::sandbox
