// The program's one pseudo-random sequence, for looks only: scatter, sparkle, suggested names.
#pragma once

#include <cstdlib>

namespace cardhall {

inline void seedRandom(long seed) { srand48(seed); }

// 0 .. bound - 1.
inline int randomBelow(int bound) { return bound > 0 ? static_cast<int>(lrand48() % bound) : 0; }

}  // namespace cardhall
