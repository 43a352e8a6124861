// How a sandbox is set up. The defaults suit a test: nothing is kept, and every run is the same.
#pragma once

#include <cstdint>
#include <string>

#include "sandbox/games/Games.h"

namespace cardhall::sandbox {

struct Options {
  // Where accounts are kept across restarts.
  std::string dataDir;
  std::uint32_t seed = 1;
  // Unix time; from here on the date follows Sandbox::step().
  std::int64_t startTime = 1'750'000'000;
  int passwordRounds = 1;
  // Remembers every request, for Sandbox::packets() and Sandbox::webRequests().
  bool keepsRecords = true;
  bool offersDailyGift = true;
  bool hasChatter = true;
  Catalogue catalogue = standardCatalogue();
};

}  // namespace cardhall::sandbox
