// Arranges a Mau Binh hand as a good player would.
#pragma once

#include <vector>

#include "games/table/rules/Card.h"

namespace cardhall::sandbox {

// Thirteen different cards in, the same out, from the top row down: a special hand if there is one, and never a foul.
std::vector<Card> arrangeMauBinh(const std::vector<Card>& cards);

}  // namespace cardhall::sandbox
