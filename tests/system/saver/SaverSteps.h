// What the saver stores at each step, known to the test that checks it.
#pragma once

#include <string>

#include <fmt/format.h>

namespace cardhall::saver {

// Each step overwrites one of a few slots, so that the file keeps its size however long the test runs.
inline constexpr int kSlots = 16;
// A bound, should nobody kill it.
inline constexpr int kMostSteps = 100000;

inline std::string tokenOf(int step) { return fmt::format("token {} {}", step, std::string(step % 40, 't')); }
inline std::string nameOf(int step) { return fmt::format("Người chơi {}", step); }
inline std::string slotOf(int step) { return fmt::format("slot-{}", step % kSlots); }

}  // namespace cardhall::saver
