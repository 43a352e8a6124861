// Hand-written packets of a Chan server, and what the tests read off the table.
#pragma once

#include <functional>
#include <tuple>

#include "games/phom_chan/chan/SocketListenerChan.h"
#include "tests/wire/Wire.h"

namespace cardhall::test::chan {

// User 100 + chair, with 1,000 gold.
inline std::vector<st_PlayerFull> playersFor(const std::vector<int>& statuses) {
  std::vector<st_PlayerFull> players(statuses.size());
  for (int chair = 0; chair < std::ssize(statuses); ++chair) {
    if (statuses[chair] != 0) {
      players[chair] = {.userId = 100 + chair, .name = "Khách " + std::to_string(chair), .gold = 1000, .avatarId = 1};
    }
  }
  return players;
}

// The player has `ownChair` at table 3, whose owner is user `ownerUser`.
inline CPacket seated(const std::vector<int>& statuses = {1, 1, 1, 1}, int ownChair = 0, int ownerUser = 101) {
  return serverPacket(TableCommand::JoinRoomSuccess, Byte(ownChair), Byte(5), Short(0), Long(500), Byte(1), Int(0),
                      Int(3), Byte(0), list<Byte>(statuses), playerList(playersFor(statuses)), Int(ownerUser),
                      Bool(false), Byte(0), list<Byte>({}));
}

inline CPacket matchUpdate(int ownChair, const std::vector<int>& statuses, std::vector<st_PlayerFull> players) {
  std::vector<Raw> entries;
  for (const auto& player : players) {
    entries.push_back(group(String(player.avatarUrl), Int(player.userId), String(player.name), Long(player.gold),
                            Long(player.experience), Int(player.winCount), Int(player.loseCount)));
  }
  return serverPacket(ChanCommand::UpdateMatch, Int(0), Byte(ownChair), Byte(0), Byte(0), Byte(0), list<Raw>(entries),
                      list<Byte>(statuses), list<Bool>({true, true, true, true}), Long(0));
}

inline CPacket gameStart(int firstDealer, int seconds = 15) {
  return serverPacket(TableCommand::GameStart, list<Bool>({true, true, true, true}), Byte(firstDealer), Byte(seconds));
}

inline CPacket bocCai(int card, int firstPlayer) {
  return serverPacket(ChanCommand::BocCai, Byte(card), Byte(firstPlayer));
}

inline CPacket hand(const std::vector<int>& ids) {
  return serverPacket(ChanCommand::UpdateMyCard, list<Byte>(ids), Byte(0));
}

inline CPacket turn(int chair, bool mayDraw = true, bool mayChiu = false, int seconds = 20) {
  return serverPacket(ChanCommand::ChangeTurn, Byte(chair), Byte(seconds), Bool(mayDraw), Bool(mayChiu));
}

inline CPacket thrown(int thrower, int receiver, int card, int foul = 0) {
  return serverPacket(ChanCommand::ThrowCard, Byte(thrower), Byte(receiver), Byte(card), Byte(foul));
}

inline CPacket eaten(int from, int taker, int taken, int own, int foul = 0) {
  return serverPacket(ChanCommand::GetCard, Byte(from), Byte(taker), Byte(taken), Byte(own), Byte(20), Byte(foul));
}

inline CPacket drawn(int chair, int card) {
  return serverPacket(ChanCommand::BocLoc, Byte(chair), Byte(0), Byte(card), Byte(20), Bool(false));
}

inline CPacket won(int chair, bool isNatural = false) {
  return serverPacket(ChanCommand::NotifyU, Byte(chair), Byte(10), Bool(isNatural));
}

inline ChanView& table() { return *SocketListenerChan::gameView(); }
inline Ref<ChanPlayerArea> area(int chair) { return table().getArea(chair); }

// The ids of the cards, in their order on screen.
inline std::vector<int> idsOf(const ChanCards& cards) {
  std::vector<int> ids;
  for (const auto& card : cards) ids.push_back(card->getCard().id());
  return ids;
}
inline std::vector<int> handIds() { return idsOf(table().getOwnArea()->getHand().getCards()); }
inline std::vector<int> rowIds(int chair) { return idsOf(area(chair)->getThrows().getCards()); }
inline std::vector<int> eatenIds(int chair) { return idsOf(area(chair)->getEaten().getCards()); }

// Nineteen cards of the kinds 0 to 18, and one of kind 19 (an eight) in place of the last.
inline const std::vector<int> kFirstHand{0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 52, 56, 60, 64, 68, 76};

// Once the first dealer is drawn: the hand, then plays until every area of every seat holds cards (rows, eaten pairs,
// the fan, and a foul in place of a name). The player's own eaten pairs end as 76, 86, 4, 9, 16, 17, 20, 21.
inline void fillEveryArea(const std::function<void(const CPacket&)>& step) {
  step(hand(kFirstHand));
  for (const int chair : {1, 2, 3}) {
    step(drawn(chair, 80 + chair));
    step(thrown(chair, chair == 3 ? 0 : chair + 1, 84 + chair, chair == 3 ? 14 : 0));
  }
  step(eaten(1, 2, 81, 82));
  step(eaten(3, 0, 86, 76));
  for (const auto& [from, taken, own] : {std::tuple{1, 9, 4}, {2, 17, 16}, {1, 21, 20}}) {
    step(drawn(from, taken));
    step(eaten(from, 0, taken, own));
  }
  step(turn(0, true));
  step(drawn(0, 91));
  step(thrown(0, 1, 0));
  for (const int card : {92, 93, 94, 95, 96, 97, 98, 99}) step(drawn(3, card));
}

}  // namespace cardhall::test::chan
