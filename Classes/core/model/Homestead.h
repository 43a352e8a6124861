// A player's land and stores in the older game model, which no screen shows.
#pragma once

#include <cstdint>
#include <string>

namespace cardhall {

class Json;

struct Homestead {
  // Also sets how many plots and trees that much land holds.
  void setLand(int size);
  // Takes the picture that the friend list has for this player.
  void updateAvatar(int userId);
  void updateByJSON(const Json& profile);

  int land = 0;
  int numLand = 10;
  int maxTreeNum = 2;
  int level = 0;
  std::int64_t sun = 0;
  std::int64_t sunLimit = 0;
  int energy = 0;
  int energyTime = 0;
  int VIPNum = 0;
  int expireVIPTime = 0;
  std::string url;
};

}  // namespace cardhall
