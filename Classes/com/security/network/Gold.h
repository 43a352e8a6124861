// Money, and arithmetic on it that cannot overflow.
#pragma once

#include <algorithm>
#include <cstdint>

namespace cardhall {

using Gold = std::int64_t;

// Far above any real fortune, yet small enough that 900 amounts can be added, or one multiplied by a byte or a
// percentage, with the plain operators. A running total needs addGold(), since a server can feed it for ever.
inline constexpr Gold kMaxGold = 10'000'000'000'000'000;

constexpr Gold clampGold(std::int64_t amount) { return std::clamp(amount, -kMaxGold, kMaxGold); }

// These stop at -kMaxGold and kMaxGold.
constexpr Gold addGold(Gold a, Gold b) { return clampGold(clampGold(a) + clampGold(b)); }
constexpr Gold subtractGold(Gold a, Gold b) { return clampGold(clampGold(a) - clampGold(b)); }

constexpr Gold multiplyGold(Gold amount, std::int64_t factor) {
  Gold product = 0;
  if (!__builtin_mul_overflow(amount, factor, &product)) return clampGold(product);
  return (amount < 0) == (factor < 0) ? kMaxGold : -kMaxGold;
}

// Cuts the fraction off an amount worked out with a ratio. What is not a number is 0.
constexpr Gold toGold(double amount) {
  constexpr auto kLimit = static_cast<double>(kMaxGold);
  return __builtin_isnan(amount) ? 0 : static_cast<Gold>(std::clamp(amount, -kLimit, kLimit));
}

}  // namespace cardhall
