// What a game server's lobby does when the player comes back from a table, and how it gives up the connection.
#pragma once

#include <string_view>

#include "engine/base/Object.h"

namespace cardhall {

// Two values of RoomVO::outRoomReason: a kick that names no reason, and a table's kick that ends the connection.
inline constexpr int kKickedWithoutReason = -1;
inline constexpr int kKickedByTable = 8;

// The text key of a leave reason that is a kick from the server; empty for any other reason.
std::string_view kickMessageKey(int reason);

// Says why the player left the table, if there is something to say, and forgets the reason. Where the reason ends the
// connection, the dialog's button calls `disconnect`.
void explainLeaveReason(Callback disconnect);

// Closes the connection and returns to the login scene, leaving it nothing to explain.
void leaveGameServer();

}  // namespace cardhall
