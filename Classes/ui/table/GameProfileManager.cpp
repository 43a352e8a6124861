/*
 * Walks the registered widgets and passes the gold to each occupied seat whose record has that
 * user id.
 */
#include "ui/table/GameProfileManager.h"

#include "ui/table/GameProfile.h"

namespace cardhall {

void GameProfileManager::setChipUser(int userId, Gold gold) {
  for (GameProfile* profile : profiles_) {
    const st_PlayerFull& player = profile->getPlayer();
    if (!player.isEmptySeat() && player.userId == userId) profile->setChip(gold, false);
  }
}

}  // namespace cardhall
