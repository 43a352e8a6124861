// A colour without alpha; how opaque a node is, is the node's own property.
#pragma once

#include <cstdint>

namespace cardhall {

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;

  constexpr bool operator==(const Color&) const = default;
};

inline constexpr int kOpaque = 255;

// The product of two channels or opacities, each 0..255.
constexpr std::uint8_t modulate(int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); }
constexpr Color modulate(Color a, Color b) { return {modulate(a.r, b.r), modulate(a.g, b.g), modulate(a.b, b.b)}; }

namespace color {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kYellow{255, 255, 0};
}  // namespace color

}  // namespace cardhall
