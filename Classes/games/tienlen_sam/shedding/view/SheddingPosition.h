// The four places on screen, as Seating::getPosition numbers them.
#pragma once

namespace cardhall::shedding_position {

inline constexpr int kBottom = 0;
inline constexpr int kLeft = 1;
inline constexpr int kTop = 2;
inline constexpr int kRight = 3;

}  // namespace cardhall::shedding_position
