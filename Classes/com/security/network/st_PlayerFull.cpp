/*
 * Decodes player entries from a message buffer, whose fields carry no names, so the order of the
 * reads is the format.
 */
#include "com/security/network/st_PlayerFull.h"

namespace cardhall {

st_PlayerFull readShortPlayer(MessageBuffer& buffer) {
  // Braced initializers run left to right, so reordering these members would misread the entry.
  return {.avatarUrl = buffer.getString(),
          .userId = buffer.getInt(),
          .name = buffer.getString(),
          .gold = buffer.getGold(),
          .experience = buffer.getLong(),
          .winCount = buffer.getInt(),
          .loseCount = buffer.getInt()};
}

st_PlayerFull readPlayer(MessageBuffer& buffer) {
  st_PlayerFull player = readShortPlayer(buffer);
  player.avatarId = buffer.getInt();
  buffer.skipString();
  return player;
}

std::vector<st_PlayerFull> readPlayers(MessageBuffer& buffer, st_PlayerFull (&readEntry)(MessageBuffer&)) {
  auto players = buffer.getList(readEntry);
  int seat = 0;
  // An empty seat uses up a number too.
  for (auto& player : players) player.seat = seat++;
  return players;
}

}  // namespace cardhall
