// The theme's colours. A tone is a family of four that shades one material.
#pragma once

#include <cstdint>
#include <string_view>

namespace cardhall::theme {

struct Rgba {
  double r = 0;
  double g = 0;
  double b = 0;
  double a = 1;

  constexpr Rgba faded(double opacity) const { return {r, g, b, a * opacity}; }
  constexpr Rgba mixed(Rgba other, double share) const {
    return {r + (other.r - r) * share, g + (other.g - g) * share, b + (other.b - b) * share, a + (other.a - a) * share};
  }
  constexpr Rgba lighter(double share) const { return mixed({1, 1, 1, a}, share); }
  constexpr Rgba darker(double share) const { return mixed({0, 0, 0, a}, share); }
};

constexpr Rgba rgb(std::uint32_t hex) {
  return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0};
}

struct Tone {
  Rgba light;
  Rgba base;
  Rgba dark;
  Rgba edge;  // Outlines and the deepest shade.
};

inline constexpr Rgba kWhite = rgb(0xffffff);
inline constexpr Rgba kBlack = rgb(0x000000);
inline constexpr Tone kGold{rgb(0xfff2b0), rgb(0xf9c53c), rgb(0xc98212), rgb(0x4f2504)};
inline constexpr Tone kWine{rgb(0x9c1f38), rgb(0x671027), rgb(0x3a0716), rgb(0x1b030a)};
inline constexpr Tone kFelt{rgb(0x27a05c), rgb(0x147a45), rgb(0x0a4d2c), rgb(0x042414)};
inline constexpr Tone kWood{rgb(0xb06f38), rgb(0x7a4220), rgb(0x4a2410), rgb(0x1e0d05)};
inline constexpr Tone kRed{rgb(0xff7d6b), rgb(0xe02a30), rgb(0x9e1020), rgb(0x47050d)};
inline constexpr Tone kIvory{rgb(0xffffff), rgb(0xfbf7ee), rgb(0xe2dac8), rgb(0x4a4036)};
inline constexpr Tone kInk{rgb(0x4b4b58), rgb(0x23232c), rgb(0x121218), rgb(0x000000)};

// A name from the palette, or "#rrggbb" from which a tone is derived. Throws for anything else.
Tone parseTone(std::string_view name);

// A tone's base, one of its shades ("gold.light") or "#rrggbb"; "/0.5" after any of them gives the opacity.
Rgba parseColor(std::string_view name);

}  // namespace cardhall::theme
