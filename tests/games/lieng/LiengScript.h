// Hand-written packets for the Lieng tests.
#pragma once

#include "games/bacay_lieng_maubinh/lieng/LiengMessages.h"
#include "tests/wire/Wire.h"

namespace cardhall::test::lieng {

inline constexpr Gold kBet = 100;

// A card as rank and suit, each from 1.
inline Raw card(int rank, int suit) { return group(Int(rank), Int(rank), Int(suit)); }
inline Raw cards(std::initializer_list<Raw> entries) { return list<Raw>(entries); }
inline Raw noCard() { return group(Int(0), Int(0), Int(0)); }

// User 100 + chair, with 10,000 gold.
inline Raw playersFor(const std::vector<int>& statuses) {
  std::vector<st_PlayerFull> players(statuses.size());
  for (int chair = 0; chair < std::ssize(statuses); ++chair) {
    if (statuses[chair] != 0) players[chair] = {.userId = 100 + chair, .name = "Khách", .gold = 10'000, .avatarId = 1};
  }
  return playerList(players);
}

// The player has chair 0 at table 6, which chair 1 owns.
inline CPacket seated(const std::vector<int>& statuses = {1, 1, 1, 0, 0, 0}, int ownChair = 0) {
  return serverPacket(TableCommand::JoinRoomSuccess, Byte(ownChair), Byte(0), Short(0), Long(kBet), Byte(1), Int(0),
                      Int(6), Byte(0), list<Byte>(statuses), playersFor(statuses), Int(101));
}

inline CPacket countdown(int seconds, int starter) {
  return serverPacket(TableCommand::UpdateAutoStart, Bool(true), Int(seconds), Int(starter));
}

inline CPacket dealt(const Raw& hand, std::initializer_list<bool> plays, Gold ante = kBet) {
  return serverPacket(LiengCommand::StartGame, hand, Long(ante), Int(0), Int(0), list<Bool>(plays));
}

inline Raw strongHand() { return cards({card(1, 3), card(1, 4), card(1, 1)}); }

inline CPacket turn(int chair, std::initializer_list<int> flags, int seconds = 10) {
  return serverPacket(LiengCommand::ChangeTurn, Int(chair), Int(seconds), list<Int>(flags));
}

inline CPacket action(int chair, LiengAction move, Gold amount) {
  return serverPacket(LiengCommand::PlayerAction, Int(chair), Int(static_cast<int>(move)), Long(amount));
}

inline SentPacket sentAction(LiengAction move, int value = 0) {
  return sent(LiengCommand::PlayerAction, Int(static_cast<int>(move)), Int(value));
}

}  // namespace cardhall::test::lieng
