// Decides whether a play may be thrown on the last play of the table, which is empty when the player leads.
#pragma once

#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

namespace cardhall {

enum class SheddingVerdict {
  LowerSuit = 1,
  NotHigher = 2,
  Invalid = 3,  // No play at all, or none that may answer the table.
  LeavesOnlyTwos = 4,
  Valid = 5,
  CutsTwos = 6,  // Valid too: four of a kind on one or two twos.
};

constexpr bool isPlayable(SheddingVerdict verdict) {
  return verdict == SheddingVerdict::Valid || verdict == SheddingVerdict::CutsTwos;
}

struct TLMNRule {
  static SheddingVerdict CheckValidCard(SheddingCards::View table, SheddingCards::View play);
};

struct SAMRule {
  // Given the whole hand, also refuses a play that would leave nothing but twos in it.
  static SheddingVerdict CheckValidCard(SheddingCards::View table, SheddingCards::View play,
                                        SheddingCards::View hand = {});
};

// The check of whichever game `logic` is for.
SheddingVerdict CheckValidCard(SheddingLogic logic, SheddingCards::View table, SheddingCards::View play,
                               SheddingCards::View hand = {});

}  // namespace cardhall
