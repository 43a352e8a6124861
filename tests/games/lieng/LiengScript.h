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

// Chairs 0 and 1 in a game of 400, in which chair 0 has called and chair 1 folded; chair 2 waits.
inline CPacket snapshot(int errorCode = 0, std::initializer_list<int> actions = {2, 1, -1, -1, -1, -1}) {
  const std::vector statuses{3, 3, 1, 0, 0, 0};
  return serverError(TableCommand::TableInfoReconnect, errorCode, list<Byte>(statuses), list<Int>(actions),
                     playersFor(statuses), Byte(0), Long(kBet), Int(6), Byte(2), Byte(0), Byte(1), Byte(0), Byte(0),
                     list<Bool>({}),
                     list<Raw>({strongHand(), cards({noCard(), noCard(), noCard()}), cards({}), cards({})}),
                     list<Long>({300, 100, 0, 0, 0, 0}), Long(400));
}

// An ended game, as a watcher in chair 2 sees it: chair 0 folded, and chair 1 won.
inline CPacket viewInfo() {
  return serverPacket(TableCommand::ViewInfo, Byte(3), Int(0), list<Bool>({true, true, false}), list<Int>({1, 2, 0}),
                      list<Long>({100, 300, 0}), Long(400), Int(1),
                      list<Raw>({cards({noCard(), noCard(), noCard()}), cards({card(1, 1), card(1, 2), card(1, 3)})}));
}

}  // namespace cardhall::test::lieng
