// Compares two chi, or two whole hands, of Mau Binh.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/rules/MBPlayerCardLogic.h"

namespace cardhall {

// How hand `a` fares against hand `b`.
struct MBHandComparison {
  // Chi won less chi lost.
  int chiA = 0;
  int chiB = 0;
  int scoreA = 0;
  int scoreB = 0;
  // The winner's lead. When `a` is special, `extraA` is instead the bonus of the special hand: `b`'s if it has one too.
  int extraA = 0;
  int extraB = 0;

  bool operator==(const MBHandComparison&) const = default;
};

struct MBGameRule {
  // 1 when `a` beats `b`, -1 when it loses, 0 when they are level as far as the shorter goes. Of two equal straights
  // the first loses, which is what lets them stand in one hand.
  static int SoSanhChi(const MBGroupCardLogic& a, const MBGroupCardLogic& b);
  // All zero unless both hands are complete. As above, equal straights count against `a`.
  static MBHandComparison SoSanhBai(const MBPlayerCardLogic& a, const MBPlayerCardLogic& b);
};

}  // namespace cardhall
