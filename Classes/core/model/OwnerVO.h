// The owner of the homestead being visited, in the older game model.
#pragma once

#include "com/security/network/Gold.h"
#include "core/model/Homestead.h"
#include "core/model/JsonGold.h"

namespace cardhall {

// Holds one visited owner at a time in static fields, and leaves land, level and stores to the
// homestead. updateAvatar() looks up the picture by the stored userId, so updateByJSON() has to
// run first; it does not fetch the picture itself.
struct OwnerVO {
  static inline int userId = 0;
  static inline Gold gold = 0;
  static inline Gold coin = 0;
  static inline std::int64_t exp = 0;
  static inline Homestead homestead;

  static void setLand(int land) { homestead.setLand(land); }
  static void updateAvatar() { homestead.updateAvatar(userId); }
  static void updateByJSON(const Json& profile) {
    userId = profile["userId"].asInt();
    gold = readGold(profile["gold"]);
    coin = readGold(profile["coin"]);
    exp = profile["exp"].asInt64();
    homestead.updateByJSON(profile);
  }
};

}  // namespace cardhall
