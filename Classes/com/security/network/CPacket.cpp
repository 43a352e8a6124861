#include "com/security/network/CPacket.h"

#include <utility>

namespace cardhall {

CPacket::CPacket(CommandId id) : commandId(id.value) {
  // These two are for the server's connection handling; controller 1 is the game behind it.
  const auto lobbyCommand = command<LobbyCommand>();
  if (lobbyCommand == LobbyCommand::Hello || lobbyCommand == LobbyCommand::PingPong) controllerId = 0;
}

void CPacket::parseHeader() {
  if (std::exchange(parsed_, true)) return;
  controllerId = getByte();
  commandId = getShort();
  errorCode = getByte();
}

}  // namespace cardhall
