// Hand-written packets of a Xoc Dia server, for a nine-chair table where the player has chair 0.
#pragma once

#include <optional>

#include "games/xocdia_taixiu/xocdia/XocDiaMessages.h"
#include "tests/wire/Wire.h"

namespace cardhall::test::xocdia {

inline constexpr Gold kGold = 1'000'000;
// In rising order. Bet packets carry the index into this list and not the amount, so index 3
// stands for 10,000.
inline const std::vector<int> kChips{1'000, 2'000, 5'000, 10'000, 50'000};
inline constexpr int kNoDealer = kNoSeat;

inline int id(XocDiaDoor door) { return static_cast<int>(door); }

// Fills up to nine chairs with 0, which means an empty one: {1, 1, 1} seats chairs 0 to 2 and
// leaves 3 to 8 free.
inline std::vector<int> statuses(std::initializer_list<int> leading) {
  std::vector<int> all(leading);
  all.resize(9, 0);
  return all;
}

// User 100 + chair, with kGold.
inline Raw playersFor(const std::vector<int>& statuses) {
  // Keeps one entry for each chair. Empty chairs stay as blank players, because a player is found
  // by position.
  std::vector<st_PlayerFull> players(statuses.size());
  for (int chair = 0; chair < std::ssize(statuses); ++chair) {
    if (statuses[chair] != 0) {
      players[chair] = {.userId = 100 + chair, .name = "Khách " + std::to_string(chair), .gold = kGold, .avatarId = 1};
    }
  }
  return playerList(players);
}

// User 300, with 50 gold.
inline CPacket newcomer(int chair) {
  return serverPacket(TableCommand::NewUserJoin, Int(300), String(""), String("Mới"), Long(50), Long(0), Int(0), Int(0),
                      Byte(chair), Int(2));
}

// At table 4, for 1,000 a bet.
inline CPacket seated(const std::vector<int>& seats = statuses({1, 1, 1})) {
  // Both lists come from the same seats, so the statuses and the players cannot disagree on who
  // sits where.
  return serverPacket(TableCommand::JoinRoomSuccess, Byte(0), Byte(0), Short(0), Long(1000), Byte(0), Int(0), Int(4),
                      Byte(0), list<Byte>(seats), playersFor(seats), Int(-1));
}

// With no dealer the field is the flag alone, and whatever follows moves forward. The chair is an
// Int when the game starts and a Byte in the settings, which is what isWide selects.
inline Raw dealerField(int dealer, bool isWide) {
  if (dealer == kNoDealer) return group(Bool(false));
  return isWide ? group(Bool(true), Int(dealer)) : group(Bool(true), Byte(dealer));
}

// A dealer needs 100,000. Even pays 1, four of a colour 12 and three 2.5 to one.
inline CPacket settings(int dealer = kNoDealer, const std::vector<int>& history = {}) {
  // The two lists differ in their count: the history is told to use a single byte, while the chips
  // keep the default.
  return serverPacket(XocDiaCommand::RoomInfo, dealerField(dealer, false), Byte(0), Int(100'000), Int(0), Int(0),
                      Float(1), Float(12), Float(2.5F), list<Int>(kChips), list<Byte, Count::Byte>(history));
}

inline CPacket started(int dealer = kNoDealer, int seconds = 15) {
  // The flags at the end say who takes part, here chairs 0 to 2, one flag for each of the nine
  // chairs.
  return serverPacket(TableCommand::GameStart, dealerField(dealer, true), Int(0), Int(seconds),
                      list<Bool>(std::vector<bool>{true, true, true, false, false, false, false, false, false}));
}

// Both amounts are what lies on the door after the bet, the player's part and everybody's. The
// chip is an index.
inline CPacket betPlaced(int chair, XocDiaDoor door, int chip, Gold playerTotal, Gold doorTotal) {
  return serverPacket(XocDiaCommand::Bet, Byte(chair), Int(playerTotal), Byte(id(door)), Byte(chip), Long(doorTotal));
}

// What one chair gets at the end. Its gold rises by both amounts together: 1,000 returned and
// 1,000 won add 2,000. A loser's negative win takes nothing more, since the stake left the gold
// when it was placed.
struct Settled {
  int chair;
  Gold returned;
  Gold won;
};

inline Raw settledField(const Settled& entry) { return group(Byte(entry.chair), Int(entry.returned), Int(entry.won)); }

// The door is a plain number so that tests can also send one that does not exist. Without a dealer
// the flag is false and the empty Raw adds no bytes.
inline CPacket result(int door, const std::vector<Settled>& players, std::optional<Settled> dealer = std::nullopt) {
  std::vector<Raw> entries;
  for (const Settled& entry : players) entries.push_back(settledField(entry));
  return serverPacket(XocDiaCommand::GameResult, Byte(door), Bool(dealer.has_value()),
                      dealer ? settledField(*dealer) : Raw{}, list<Raw, Count::Byte>(entries));
}

// The door total is what remains after the refund: 3,000 back out of 4,000 is sent with 1,000.
inline CPacket refunded(XocDiaDoor door, Gold doorTotal, const std::vector<std::pair<int, Gold>>& parts) {
  std::vector<Raw> entries;
  for (const auto& [chair, amount] : parts) entries.push_back(group(Byte(chair), Int(amount)));
  return serverPacket(XocDiaCommand::TraLaiTienTaiCua, Byte(id(door)), Int(doorTotal), list<Raw, Count::Byte>(entries));
}

// Defaults describe open betting with the player taking part. Designated initializers must follow
// the order of these fields.
struct Snapshot {
  int errorCode = 0;
  // 1 is a running game. With 2 the table opens on a game that has ended.
  int phase = 1;
  // With 3 or 1 the player takes part in a running game, and 5 goes with one who does not.
  int ownStatus = 3;
  int dealer = kNoDealer;
  // 3 is open betting, and 7 is the dealer's time to sell.
  int step = 3;
  int seconds = 9;
};

// The player has 2,000 on even, of 5,000 there, and chair 1 has 1,000 on odd.
inline CPacket snapshot(const Snapshot& table) {
  const std::vector seats = statuses({table.ownStatus, 3, 3});
  const auto door = [](XocDiaDoor door, Gold own, Gold total) { return group(Byte(id(door)), Int(own), Int(total)); };
  // The dealer's chair has no flag before it here, unlike in dealerField, so kNoDealer itself is
  // sent, cut to a byte.
  return serverError(TableCommand::TableInfoReconnect, table.errorCode, list<Byte>(seats), playersFor(seats), Byte(0),
                     Long(1000), Int(4), Byte(table.phase), Byte(0), Byte(0), Byte(0), Byte(0), Byte(table.dealer),
                     Byte(table.step), Int(table.seconds),
                     list<Raw, Count::Byte>({door(XocDiaDoor::Even, 2000, 5000), door(XocDiaDoor::Odd, 0, 1000)}));
}

}  // namespace cardhall::test::xocdia
