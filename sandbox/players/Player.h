// Someone who can sit at a table: a person or a bot.
#pragma once

#include <span>
#include <string>

#include "com/security/network/Gold.h"

namespace cardhall::sandbox {

struct Player {
  static constexpr int kAvatarCount = 6;

  // Takes no more than the player has. Answers the change that was made.
  Gold add(Gold amount) {
    const Gold before = gold;
    gold = std::max<Gold>(0, addGold(gold, amount));
    return gold - before;
  }

  int id = 0;
  std::string name;
  int avatar = 1;
  Gold gold = 0;
  int wins = 0;
  int losses = 0;
};

// The hall's bots, each with a lasting id, name and picture. The gold is what the list of top players shows; a table
// gives its bots a purse to suit its bet.
std::span<const Player> regulars();

}  // namespace cardhall::sandbox
