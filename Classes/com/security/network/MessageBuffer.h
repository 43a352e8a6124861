// The bytes of one message, big-endian. Writing appends; reading has a cursor that cannot run past the end.
#pragma once

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall {

// The width of the count that stands before a list.
enum class Count { Byte, Short, Int };

class MessageBuffer {
 public:
  MessageBuffer() = default;
  explicit MessageBuffer(std::string_view bytes) : data_(bytes) {}

  // Replaces the contents and reads from their start.
  void reload(std::string_view bytes);

  std::string_view getData() const { return data_; }
  int getSize() const { return static_cast<int>(data_.size()); }
  int getRemaining() const { return getSize() - position_; }

  // Each number is written as its low bytes.
  void putByte(int value) { putNumber(value, 1); }
  void putBool(bool value) { putByte(value); }
  void putShort(int value) { putNumber(value, 2); }
  void putInt(int value) { putNumber(value, 4); }
  void putLong(std::int64_t value) { putNumber(value, 8); }
  void putFloat(float value);
  void putBytes(std::string_view bytes) { data_ += bytes; }
  // A 16-bit length, then the bytes.
  void putByteArray(std::string_view bytes);
  void putString(std::string_view text) { putByteArray(text); }

  // `write` is a put function of this class, or takes the buffer and an element, or just an element.
  //   putList(cards, &MessageBuffer::putByte);
  template <Count count = Count::Short, class Range, class Write>
  void putList(const Range& elements, Write write) {
    putCount(count, static_cast<int>(std::size(elements)));
    for (const auto& element : elements) {
      if constexpr (std::is_invocable_v<Write, MessageBuffer&, decltype(element)>) {
        std::invoke(write, *this, element);
      } else {
        write(element);
      }
    }
  }

  // A field that the message ends before, or within, reads as 0 or "".
  int getByte() { return static_cast<int>(getNumber(1)); }
  int getSignedByte() { return static_cast<std::int8_t>(getNumber(1)); }
  bool getBool() { return getByte() == 1; }
  // Unlike the others, this leaves a last odd byte unread.
  int getShort() { return getRemaining() < 2 ? 0 : static_cast<std::int16_t>(getNumber(2)); }
  int getUnsignedShort() { return static_cast<int>(getNumber(2)); }
  int getInt() { return static_cast<std::int32_t>(getNumber(4)); }
  std::int64_t getLong() { return static_cast<std::int64_t>(getNumber(8)); }
  // A 64-bit amount, held within kMaxGold.
  Gold getGold() { return clampGold(getLong()); }
  // Infinities and what is not a number read as 0.
  float getFloat();
  std::string getBytes(int size) { return std::string(take(size)); }
  std::string getCharArray() { return getBytes(getUnsignedShort()); }
  std::string getString() { return getCharArray(); }

  // A count, then that many elements or as many as the bytes left hold. `read` is a get function of this class, or
  // takes the buffer, or nothing.
  //   cards = getList(&MessageBuffer::getByte);
  //   bets = getList<Count::Byte>([this] { return Bet{.seat = getByte(), .amount = getGold()}; });
  template <Count count = Count::Short, class Read>
  auto getList(Read read) {
    std::vector<decltype(getElement(read))> elements;
    for (int left = getCount(count); left > 0; --left) {
      const int start = position_;
      auto element = getElement(read);
      if (position_ == start) break;
      elements.push_back(std::move(element));
    }
    return elements;
  }

  void skip(int size) { take(size); }
  void skipString() { skip(getUnsignedShort()); }
  template <Count count = Count::Short>
  void skipList(int elementSize) {
    take(std::int64_t{getCount(count)} * elementSize);
  }

 private:
  template <class Read>
  auto getElement(Read& read) {
    if constexpr (std::is_invocable_v<Read&, MessageBuffer&>) {
      return std::invoke(read, *this);
    } else {
      return read();
    }
  }

  void putNumber(std::int64_t value, int width);
  void putCount(Count count, int value);

  // The next `size` bytes; when there are fewer, none, and the cursor goes to the end.
  std::string_view take(std::int64_t size);
  std::uint64_t getNumber(int width);
  int getCount(Count count);

  std::string data_;
  int position_ = 0;
};

}  // namespace cardhall
