// Everything that the sandbox keeps about one person.
#pragma once

#include <vector>

#include "engine/storage/Json.h"
#include "sandbox/players/Player.h"

namespace cardhall::sandbox {

// A telecom card, good for play money only.
struct ScratchCard {
  int vendor = 0;
  // Its face value is that of this award.
  int award = 0;
  std::string pin;
  std::string serial;
  // Unix time.
  std::int64_t issued = 0;
  bool isUsed = false;
};

struct Account : Player {
  static Account fromJson(const Json& json);
  Json toJson() const;

  bool isGuest() const { return passwordHash.empty(); }

  // The user name; for a guest, the digest of the social token.
  std::string login;
  std::string salt;
  std::string passwordHash;
  int passwordRounds = 0;
  // Empty while logged out.
  std::string tokenHash;

  // The first came with the welcome mail; the others were exchanged for gold.
  std::vector<ScratchCard> cards;
  std::vector<int> readMails;
  std::vector<int> takenEvents;
  // Digests of the store tokens that have been credited.
  std::vector<std::string> purchases;

  // Days count from the start of Unix time.
  int lastGiftDay = 0;
  int giftStreak = 0;
  int supportGifts = 0;
};

}  // namespace cardhall::sandbox
