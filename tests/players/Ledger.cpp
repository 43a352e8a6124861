/*
 * Reads the gold off the seats of the open table and holds it against the ledger of the room where
 * the sandbox has the current user. Both sides are maps from user id to gold, so they agree only
 * when the users match as well as the amounts. The yes-or-no check and the failure text are built
 * from the same two maps.
 */
#include "tests/players/Ledger.h"

#include <fmt/core.h>

#include "core/model/UserVO.h"
#include "games/table/GameView.h"
#include "games/table/TableSlot.h"
#include "sandbox/Sandbox.h"
#include "sandbox/room/Room.h"

namespace cardhall::test {

sandbox::Room* findRoom(AppDriver& app) { return app.sandbox().room(UserVO::userId); }

std::map<int, Gold> getShownGold() {
  std::map<int, Gold> shown;
  // The cast also gives null when there is no view or the view is of another kind; the result is
  // then an empty map.
  const auto* view = dynamic_cast<const GameView*>(TableSlot::getInstance().getView());
  if (!view) return shown;
  for (const auto& seat : view->getSeats()) shown[seat->getProfile().getPlayer().userId] = seat->getProfile().getChip();
  return shown;
}

bool isGoldAsInLedger(AppDriver& app) {
  const sandbox::Room* room = findRoom(app);
  // Without a room the answer is false, even though no gold is shown either.
  return room && getShownGold() == room->ledger();
}

std::string describeGoldDifference(AppDriver& app) {
  const sandbox::Room* room = findRoom(app);
  if (!room) return "The sandbox has the player at no table.";
  const std::map<int, Gold> shown = getShownGold();
  const std::map<int, Gold> ledger = room->ledger();
  std::string differences;
  const auto note = [&](int userId) {
    const auto onScreen = shown.find(userId);
    const auto inLedger = ledger.find(userId);
    // Values are compared as text so that a missing user differs from one with 0 gold. If user 7
    // shows 500 and is not in the ledger, the note reads "user 7: 500 on screen, none in the
    // ledger; ".
    const auto value = [](const auto& found, const auto& map) {
      return found == map.end() ? std::string("none") : std::to_string(found->second);
    };
    if (value(onScreen, shown) == value(inLedger, ledger)) return;
    differences += fmt::format("user {}: {} on screen, {} in the ledger; ", userId, value(onScreen, shown),
                               value(inLedger, ledger));
  };
  for (const auto& [userId, gold] : shown) note(userId);
  for (const auto& [userId, gold] : ledger) {
    // Users on screen were noted by the first loop, so this one adds just those that the ledger
    // alone knows.
    if (!shown.contains(userId)) note(userId);
  }
  return differences;
}

}  // namespace cardhall::test
