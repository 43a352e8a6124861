#include "tests/players/Ledger.h"

#include "core/model/UserVO.h"
#include "games/table/GameView.h"
#include "games/table/TableSlot.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"

namespace cardhall::test {

sandbox::Room* findRoom(AppDriver& app) { return app.sandbox().room(UserVO::userId); }

std::map<int, Gold> getShownGold() {
  std::map<int, Gold> shown;
  const auto* view = dynamic_cast<const GameView*>(TableSlot::getInstance().getView());
  if (!view) return shown;
  for (const auto& seat : view->getSeats()) shown[seat->getProfile().getPlayer().userId] = seat->getProfile().getChip();
  return shown;
}

bool isGoldAsInLedger(AppDriver& app) {
  const sandbox::Room* room = findRoom(app);
  return room && getShownGold() == room->ledger();
}

}  // namespace cardhall::test
