// How a picture's colours, which are multiplied by its alpha, combine with what is behind it.
#pragma once

#include <cstdint>

namespace cardhall {

enum class BlendFactor : std::uint8_t {
  Zero,
  One,
  SourceColor,
  SourceAlpha,
  OneMinusSourceAlpha,
  DestinationColor,
  DestinationAlpha,
};

struct BlendFunc {
  BlendFactor source = BlendFactor::One;
  BlendFactor destination = BlendFactor::OneMinusSourceAlpha;

  constexpr bool operator==(const BlendFunc&) const = default;
};

namespace blend {
inline constexpr BlendFunc kNormal{};
inline constexpr BlendFunc kAdditive{BlendFactor::One, BlendFactor::One};
inline constexpr BlendFunc kReplace{BlendFactor::One, BlendFactor::Zero};
}  // namespace blend

}  // namespace cardhall
