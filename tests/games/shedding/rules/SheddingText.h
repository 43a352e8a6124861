// The deck of Tien Len and Sam as text.
#pragma once

#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"
#include "tests/games/CardText.h"

namespace cardhall::test {

inline constexpr CardText kSheddingText("3456789TJQKA2");
inline constexpr SheddingLogic kTienLenLogic = TLMNLogic();
inline constexpr SheddingLogic kSamLogic = SAMLogic();

}  // namespace cardhall::test
