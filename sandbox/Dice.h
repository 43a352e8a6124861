// A seeded source of chance: the same seed gives the same deals, bots and moves.
#pragma once

#include <cstdint>
#include <iterator>
#include <random>

namespace cardhall::sandbox {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}

  // Both ends included.
  int between(int low, int high) { return std::uniform_int_distribution(low, high)(engine_); }
  double seconds(double low, double high) { return std::uniform_real_distribution(low, high)(engine_); }
  bool chance(int percent) { return between(1, 100) <= percent; }

  // The range must not be empty.
  template <class Range>
  auto pick(const Range& choices) {
    return *std::next(std::begin(choices), between(0, static_cast<int>(std::size(choices)) - 1));
  }

  // A sequence of its own, which draws on this one do not disturb.
  Dice split() { return Dice(static_cast<std::uint32_t>(engine_())); }

 private:
  std::mt19937 engine_;
};

}  // namespace cardhall::sandbox
