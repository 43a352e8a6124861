// The bet levels of the quick-join lobby.
#pragma once

#include <string_view>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall {

struct BetConfigVO {
  static inline std::vector<Gold> bet;
  // For each level, whether it may be joined, and whether it is drawn as available. Both are as long as `bet`.
  static inline std::vector<bool> status;
  static inline std::vector<bool> releaseStatus;
  static inline int version = 0;

  // An empty text changes nothing.
  static void updateByJSON(std::string_view json);
  // Has the levels drawn as the server set them; that is the same for every game and any wealth.
  static void updateBetConfigByGame() { releaseStatus = status; }
  // Whether `gold` is enough to sit down at that game's table for `stake`.
  static bool betConfigByGame(std::string_view gameId, Gold gold, Gold stake);
};

}  // namespace cardhall
