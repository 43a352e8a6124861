// A card of the 52-card deck as the servers number it. Each game gives the rank and the suit its own order.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace cardhall {

class Card {
 public:
  static constexpr int kDeckSize = 52;
  static constexpr int kRankCount = 13;
  static constexpr int kSuitCount = 4;

  // The way in for an id from outside: anything but 0..51 is no card, and is shown face down.
  static constexpr std::optional<Card> fromId(int id) {
    return id >= 0 && id < kDeckSize ? std::optional(Card(id)) : std::nullopt;
  }
  static constexpr Card of(int rankIndex, int suitIndex) { return Card(rankIndex * kSuitCount + suitIndex); }

  constexpr Card() = default;
  // The id must be 0..51.
  constexpr explicit Card(int id) : id_(static_cast<std::uint8_t>(id)) {}

  constexpr int id() const { return id_; }
  constexpr int rankIndex() const { return id_ / kSuitCount; }
  constexpr int suitIndex() const { return id_ % kSuitCount; }

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 misreads the defaulted comparison.
  constexpr auto operator<=>(const Card&) const = default;

 private:
  std::uint8_t id_ = 0;
};

}  // namespace cardhall
