// The ranking of the richest players.
#pragma once

#include <string>
#include <vector>

#include "com/security/network/Gold.h"
#include "engine/storage/Json.h"

namespace cardhall {

struct st_Rank {
  int userId = 0;
  std::string name;
  Gold gold = 0;
};

struct RankVO {
  // The richest first.
  static inline std::vector<st_Rank> ranks_arr;

  static void updateByJSON(const Json& players);
};

}  // namespace cardhall
