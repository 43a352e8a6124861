// Finds the cards that count against a losing Tien Len hand ("thoi": they have gone rotten).
#pragma once

#include "games/tienlen_sam/shedding/rules/SheddingCards.h"

namespace cardhall {

// The twos, then the longest pair runs or, when there is none, the fours of a kind. A run counts only when its cards
// are neighbours in the sorted hand, so a triple in its middle spoils it. Runs that overlap repeat their cards.
SheddingCards::List GetListThoiCard(SheddingCards::View hand);

}  // namespace cardhall
