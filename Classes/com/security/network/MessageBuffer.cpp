/*
 * Packs numbers and strings into big-endian bytes and reads them back in the same order. Numbers
 * go out through putNumber(), and whatever moves the read cursor forward goes through take(),
 * which checks the bounds. A message cut short therefore yields 0 or empty text instead of a
 * failure.
 */
#include "com/security/network/MessageBuffer.h"

#include <bit>
#include <cmath>

namespace cardhall {

void MessageBuffer::reload(std::string_view bytes) {
  data_ = bytes;
  position_ = 0;
}

void MessageBuffer::putFloat(float value) { putInt(std::bit_cast<std::int32_t>(value)); }

void MessageBuffer::putByteArray(std::string_view bytes) {
  putShort(static_cast<int>(bytes.size()));
  putBytes(bytes);
}

void MessageBuffer::putNumber(std::int64_t value, int width) {
  // Highest byte first: 300 in two bytes is 01, then 2C.
  for (int shift = 8 * (width - 1); shift >= 0; shift -= 8) data_ += static_cast<char>(value >> shift);
}

void MessageBuffer::putCount(Count count, int value) {
  switch (count) {
    case Count::Byte: return putByte(value);
    case Count::Short: return putShort(value);
    case Count::Int: return putInt(value);
  }
}

float MessageBuffer::getFloat() {
  const auto value = std::bit_cast<float>(getInt());
  return std::isfinite(value) ? value : 0;
}

// The size has 64 bits because skipList() passes a product that may not fit an int; it is narrowed
// only once it is known to fit.
std::string_view MessageBuffer::take(std::int64_t size) {
  if (size <= 0) return {};
  if (size > getRemaining()) {
    position_ = getSize();
    return {};
  }
  const std::string_view bytes(data_.data() + position_, size);
  position_ += static_cast<int>(size);
  return bytes;
}

std::uint64_t MessageBuffer::getNumber(int width) {
  std::uint64_t value = 0;
  // Unsigned, or a byte such as 0x90 would spread its sign over the higher bytes.
  for (const unsigned char byte : take(width)) value = value << 8 | byte;
  return value;
}

int MessageBuffer::getCount(Count count) {
  switch (count) {
    case Count::Byte: return getByte();
    case Count::Short: return getShort();
    case Count::Int: return getInt();
  }
  return 0;
}

}  // namespace cardhall
