// The games of the hall, in the order in which the picker offers them.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "com/security/network/ClientListener.h"
#include "engine/base/Object.h"

namespace cardhall {

struct GameEntry {
  // One of game_id.
  std::string id;
  std::string icon;
  // The text key of the lobby's title.
  std::string titleKey;
  // Where a developer account finds the game's server.
  int developerPort = 0;
  // Empty for a game that is shown but cannot be played yet.
  std::function<Ref<ClientListener>()> createListener;
};

struct GameCatalogue {
  // The application fills this before it builds the login scene.
  static inline std::vector<GameEntry> games;

  // Null for an id that is not listed.
  static const GameEntry* find(std::string_view id) {
    const auto found = std::ranges::find(games, id, &GameEntry::id);
    return found == games.end() ? nullptr : &*found;
  }
};

}  // namespace cardhall
