// Compares the gold that a table shows with the sandbox's books.
#pragma once

#include <map>

#include "tests/support/AppDriver.h"

namespace cardhall::sandbox {
class Room;
}

namespace cardhall::test {

// Where the sandbox has the player; null when nowhere.
sandbox::Room* findRoom(AppDriver& app);

// By user id, for every seat of the open table.
std::map<int, Gold> getShownGold();
// Ask while a result is on show: before the next game a server may send every seat's gold afresh.
bool isGoldAsInLedger(AppDriver& app);
// For a failure's message: each user id whose gold on screen is not the ledger's, with both.
std::string describeGoldDifference(AppDriver& app);

}  // namespace cardhall::test
