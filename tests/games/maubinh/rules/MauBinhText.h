// The deck of Mau Binh as text.
#pragma once

#include "tests/games/CardText.h"

namespace cardhall::test {

inline constexpr CardText kMauBinhText("23456789TJQKA");

}  // namespace cardhall::test
