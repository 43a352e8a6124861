// A player at a table, as every game's server describes one.
#pragma once

#include "com/security/network/MessageBuffer.h"

namespace cardhall {

struct st_PlayerFull {
  static constexpr int kNobody = -1;

  bool isEmptySeat() const { return userId == kNobody; }
  bool operator==(const st_PlayerFull&) const = default;

  std::string avatarUrl;  // Empty for a player who uses the built-in picture `avatarId`.
  int userId = kNobody;
  std::string name;
  Gold gold = 0;
  std::int64_t experience = 0;
  int winCount = 0;
  int loseCount = 0;
  int seat = 0;
  int avatarId = 0;
};

// An entry that ends after the two counts.
st_PlayerFull readShortPlayer(MessageBuffer& buffer);
// A whole entry. It does not say where the player sits.
st_PlayerFull readPlayer(MessageBuffer& buffer);
// A list with an entry for every seat, empty ones too, in seat order.
std::vector<st_PlayerFull> readPlayers(MessageBuffer& buffer, st_PlayerFull (&readEntry)(MessageBuffer&) = readPlayer);

}  // namespace cardhall
