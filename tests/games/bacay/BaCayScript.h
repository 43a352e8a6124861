// Hand-written packets for the Ba Cay tests.
#pragma once

#include "games/bacay_lieng_maubinh/bacay/BaCayMessages.h"
#include "tests/wire/Wire.h"

namespace cardhall::test::bacay {

// Each occupied seat starts with this, so tests can state expected gold as a difference from it.
inline constexpr Gold kSeatGold = 100'000;

// User 100 + chair, with 100,000 gold.
inline Raw playersFor(const std::vector<int>& statuses) {
  std::vector<st_PlayerFull> players(statuses.size());
  // An empty chair (status 0) keeps its default entry rather than being skipped, so an entry's
  // position in the list is still its chair number.
  for (int chair = 0; chair < std::ssize(statuses); ++chair) {
    if (statuses[chair] != 0)
      players[chair] = {.userId = 100 + chair, .name = "Khách", .gold = kSeatGold, .avatarId = 1};
  }
  return playerList(players);
}

// The player has chair `own` at table 6, whose bet is 1,000.
inline CPacket seated(const std::vector<int>& statuses = {1, 1, 1, 1, 0, 0}, int own = 0) {
  return serverPacket(TableCommand::JoinRoomSuccess, Byte(own), Byte(5), Short(0), Long(1000), Byte(0), Int(0), Int(6),
                      Byte(0), list<Byte>(statuses), playersFor(statuses), Int(100));
}

struct RoomSettings {
  int dealer = 1;
  Gold potStake = 1000;
  // The cap is the player's gold divided by this, so 3 allows a third of it; 0 means no cap by
  // gold.
  int capDivisor = 3;
  // Side-bet packets carry an index into this list, not an amount: with these defaults, level 1 is
  // a stake of 5,000.
  std::vector<Gold> levels = {2000, 5000};
};

// Bets from 1,000 to 20,000, a fee of 5%.
inline CPacket roomInfo(const RoomSettings& settings = {}) {
  return serverPacket(BaCayCommand::RoomInfo, Int(20000), Int(1000), Int(20000), Int(settings.potStake),
                      Byte(settings.dealer), Byte(5), Byte(settings.capDivisor), Byte(0),
                      list<Long, Count::Byte>(settings.levels));
}

inline CPacket started(const std::vector<bool>& plays = {true, true, true, true, false, false}, Gold cap = 20000) {
  // One flag per chair: a chair flagged false is dealt no cards and sits the game out.
  return serverPacket(TableCommand::GameStart, Int(0), Int(0), Int(0), list<Bool>(plays), Int(cap));
}

inline CPacket betted(int chair, Gold amount) { return serverPacket(BaCayCommand::Bet, Long(amount), Byte(chair)); }

inline CPacket invited(int chair, int level) {
  return serverPacket(BaCayCommand::InviteBetExtra, Int(level), Byte(chair));
}

// Here the chair comes first and the level is a byte, while `invited` sends the level first, as an
// int. This builds acceptances only; a refusal carries no level.
inline CPacket agreed(int chair, int level) {
  return serverPacket(BaCayCommand::ResponseBetExtra, Byte(chair), Bool(true), Byte(level));
}

inline CPacket ownCards(const std::vector<int>& ids) {
  return serverPacket(BaCayCommand::PlayerCard, list<Byte>(ids), Int(10));
}

inline CPacket shown(int chair, const std::vector<int>& ids) {
  return serverPacket(BaCayCommand::ShowCard, Byte(chair), list<Byte>(ids));
}

inline CPacket contest(int winner, const std::vector<int>& chairs) {
  std::vector<Raw> draws;
  // Each chair draws a different card: chairs 0 to 3 get ids 0, 4, 8 and 12.
  for (const int chair : chairs) draws.push_back(group(Byte(chair), Byte(chair * 4)));
  return serverPacket(BaCayCommand::ThiChuongResult, Byte(winner), list<Raw, Count::Byte>(draws),
                      list<Bool>({true, true, true, true, false, false}));
}

}  // namespace cardhall::test::bacay
