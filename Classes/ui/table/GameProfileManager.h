// Reaches every seat widget alive, for when a player's gold changes away from the table.
#pragma once

#include <set>

#include "com/security/network/Gold.h"
#include "engine/base/Object.h"

namespace cardhall {

class GameProfile;

class GameProfileManager {
 public:
  static GameProfileManager& getInstance() { return immortal<GameProfileManager>(); }

  // A widget does both by itself.
  void registerDelegate(GameProfile* profile) { profiles_.insert(profile); }
  void unregisterDelegate(GameProfile* profile) { profiles_.erase(profile); }

  // Shows the amount at once wherever that player sits.
  void setChipUser(int userId, Gold gold);

 private:
  std::set<GameProfile*> profiles_;
};

}  // namespace cardhall
