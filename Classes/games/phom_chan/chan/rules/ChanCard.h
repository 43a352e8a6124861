// A card of the Chan deck as the servers number it: 25 kinds of four identical copies each.
#pragma once

#include <cstdint>

namespace cardhall {

class ChanCard {
 public:
  static constexpr int kKindCount = 25;
  static constexpr int kCopyCount = 4;
  static constexpr int kDeckSize = kKindCount * kCopyCount;
  // The id, and the kind, of an empty slot.
  static constexpr int kNoCard = kDeckSize;

  enum class Color { Black = 1, Red = 2 };

  constexpr ChanCard() = default;
  // Safe for an id from outside: anything but 0..99 is no card.
  constexpr explicit ChanCard(int id) : id_(static_cast<std::uint8_t>(id >= 0 && id < kDeckSize ? id : kNoCard)) {}

  constexpr bool isCard() const { return id_ != kNoCard; }
  // Which of the hundred cards this is.
  constexpr int id() const { return id_; }
  // The kind, 0..24, which picks the face.
  constexpr int getCardId() const { return isCard() ? id_ / kCopyCount : kNoCard; }
  // Kind 0 is alone with the number 0; each of the numbers 1..8 comes in the three suits ("properties").
  constexpr int getNumber() const { return isCard() ? place() / kPropertyCount : kNoNumber; }
  constexpr int getProperty() const { return isCard() ? place() % kPropertyCount : kNoProperty; }
  constexpr Color getCardColor() const {
    const int kind = getCardId();
    return kind == 0 || kind == 19 || kind == 20 || kind == 22 || kind == 23 ? Color::Red : Color::Black;
  }

  // A "chan" is a pair of one kind.
  constexpr bool isChan(ChanCard other) const { return isCard() && getCardId() == other.getCardId(); }
  // A "ca" is one number in two suits.
  constexpr bool isCa(ChanCard other) const {
    return getNumber() == other.getNumber() && getProperty() != other.getProperty();
  }

  constexpr bool operator==(const ChanCard&) const = default;

 private:
  static constexpr int kPropertyCount = 3;
  static constexpr int kNoNumber = 9;
  static constexpr int kNoProperty = 3;

  // The place in a grid of numbers by suits, whose first row holds kind 0 in its last column.
  constexpr int place() const { return getCardId() + kPropertyCount - 1; }

  std::uint8_t id_ = kNoCard;
};

}  // namespace cardhall
