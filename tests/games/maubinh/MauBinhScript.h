// Hands and hand-written packets for the Mau Binh tests.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/MBMessages.h"
#include "tests/games/CardText.h"
#include "tests/wire/Wire.h"

namespace cardhall::test::maubinh {

inline constexpr CardText kCards{"23456789TJQKA"};

// A whole deck, each hand in the order in which it is shown. The first wins every chi against the second.
inline constexpr char kStrong[] = "Qh Qs 2s Kh Kd Ks 4s 3s Ah Ad As 9c 9s";
inline constexpr char kWeak[] = "Jh 6s 2c 5c 5s Th 8s 3c 7c 7s Qc 6c 4c";
inline constexpr char kMiddling[] = "Ac Kc 2h 8h 8c 4h 4d 3h Js Jc Ts Tc 5h";
inline constexpr char kFouled[] = "9h 7h 6d Qd Jd Td 9d 8d 7d 6h 5d 3d 2d";
// Not from that deck.
inline constexpr char kHearts[] = "Ah Kh Qh Jh Th 9h 8h 7h 6h 5h 4h 3h 2h";

inline Raw hand(std::string_view text) {
  std::vector<int> ids;
  for (const Card card : kCards(text)) ids.push_back(card.id());
  return list<Byte>(ids);
}

inline Raw hiddenHand() { return list<Byte>(std::vector(13, 255)); }

// User 100 + chair, with 1,000 gold.
inline Raw playersFor(const std::vector<int>& statuses) {
  std::vector<st_PlayerFull> players(statuses.size());
  for (int chair = 0; chair < std::ssize(statuses); ++chair) {
    if (statuses[chair] != 0) players[chair] = {.userId = 100 + chair, .name = "Khách", .gold = 1000, .avatarId = 1};
  }
  return playerList(players);
}

// The player has chair 0 at table 6, which chair 1 owns. The fee is 5%.
inline CPacket seated(const std::vector<int>& statuses = {1, 1, 1, 1}) {
  return serverPacket(TableCommand::JoinRoomSuccess, Byte(0), Byte(5), Short(0), Long(100), Byte(1), Int(0), Int(6),
                      Byte(0), list<Byte>(statuses), playersFor(statuses), Int(101));
}

inline CPacket dealt(const Raw& cards, const std::vector<bool>& plays = {true, true, true, true}) {
  return serverPacket(MBCommand::StartGame, cards, Int(0), Int(60), list<Bool>(plays));
}

inline CPacket endCards(int chair, std::string_view cards) {
  return serverPacket(MBCommand::EndCards, hand(cards), Byte(0), Byte(chair), Byte(6));
}

inline CPacket compared(int chi, int chairA, int chairB, int result) {
  return serverPacket(MBCommand::CompareChi, Long(-100 * result), Byte(chi), Byte(chairA), Byte(chairB), Byte(result));
}

// The same table with three players, after one chi; chair 2 has fouled.
inline CPacket snapshot(int errorCode = 0, const std::vector<int>& statuses = {3, 3, 3, 0}) {
  return serverError(
      MBCommand::InfoTableReconnect, errorCode, list<Byte>(statuses), playersFor(statuses), Byte(0), Long(100), Int(6),
      Byte(2), Byte(5), Byte(1), Byte(0), Byte(0), list<Bool>({true, true, true, false}),
      list<Raw>({hand(kStrong), hand(kWeak), hand(kFouled), hand("")}), list<Int>({6, 6, 7, 6}), Byte(1));
}

// Chairs 1 and 2 are arranging, and the first has finished.
inline CPacket viewInfo() {
  return serverPacket(MBCommand::ViewInfo, Byte(1), Int(42), list<Bool>({false, true, true, false}),
                      list<Bool>({false, true, false, false}), list<Byte>({5, 3, 3, 0}), list<Byte>({6, 6, 6, 6}),
                      list<Raw>({hand(""), hiddenHand(), hiddenHand(), hand("")}), Byte(0));
}

}  // namespace cardhall::test::maubinh
