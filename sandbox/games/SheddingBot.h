// How the sandbox's bots play Tien Len and Sam.
#pragma once

#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

namespace cardhall::sandbox {

// A legal play on `table`, or no cards for a pass; it never passes on an empty table. It sheds its low cards first and
// keeps its combinations and its twos, unless it is pressed by someone who is about to go out.
SheddingCards::List chooseSheddingPlay(SheddingLogic logic, SheddingCards::View table, SheddingCards::View hand,
                                       bool isPressed = false);

// Whether a hand of Sam goes out in so few plays, and so high ones, that nobody is likely to stop it.
bool isWorthDeclaring(SheddingCards::View hand);

}  // namespace cardhall::sandbox
