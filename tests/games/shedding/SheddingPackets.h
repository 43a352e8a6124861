// What a server of Tien Len or Sam says, written by hand.
#pragma once

#include "games/tienlen_sam/shedding/SheddingCodes.h"
#include "tests/games/shedding/rules/SheddingText.h"
#include "tests/support/TableDriver.h"

namespace cardhall::test::shedding {

inline constexpr Gold kBet = 1'000;
inline constexpr Gold kOpponentGold = 50'000;

// Turns card text into the ids that packets carry. Ids run by number and then by suit: 3s is 0, 4s
// is 4, 4c is 5, 2s is 48 and 2h is 51, as the raw bytes in the table test show.
inline std::vector<int> ids(std::string_view cards) {
  std::vector<int> found;
  for (const Card card : kSheddingText(cards)) found.push_back(card.id());
  return found;
}

// The player has seat 2, so seat 3 is on the left, 0 at the top and 1 on the right.
struct Seats {
  static constexpr int kOwn = 2, kLeft = 3, kTop = 0, kRight = 1;

  Raw players() const {
    // The first id ends in the byte 255, as an empty seat's does.
    std::vector<st_PlayerFull> entries{
        {.userId = 511, .name = "An", .gold = kOpponentGold, .avatarId = 1},
        {.userId = 12, .name = "Bình", .gold = kOpponentGold, .avatarId = 3},
        {.userId = TableDriver::kUserId, .name = "Lan", .gold = TableDriver::kGold, .avatarId = 2},
        {.userId = 14, .name = "Dũng", .gold = kOpponentGold, .avatarId = 4}};
    // A status of 0 means nobody sits there, so the player is replaced by a default entry while
    // the place in the list stays. The loop indexes statuses by seat, so a test that sets them
    // must give at least four.
    for (std::size_t seat = 0; seat < entries.size(); ++seat) {
      if (statuses[seat] == 0) entries[seat] = {};
    }
    return playerList(entries);
  }

  // One status per seat. 0 empties the seat, and the tests about watching give the player 4.
  std::vector<int> statuses{1, 1, 1, 1};
  int own = kOwn;
  int ownerUserId = 511;
  SheddingMode mode = SheddingMode::Traditional;
};

// By default all four seats are taken and user 511, in seat 0, owns the table. Tests override
// single fields with designated initializers.
inline CPacket joined(const Seats& seats = {}) {
  return serverPacket(TableCommand::JoinRoomSuccess, Byte(seats.own), Byte(0), Short(0), Long(kBet), Byte(0), Int(0),
                      Int(6), Byte(seats.mode), list<Byte>(seats.statuses), seats.players(), Int(seats.ownerUserId),
                      Bool(false), Byte(0), Short(0));
}

inline CPacket newMatch(const Seats& seats = {}) {
  return serverPacket(SheddingCommand::UpdateMatch, Int(0), Byte(seats.own), Byte(0), list<Byte>(seats.statuses),
                      list<Bool>({true, true}), seats.players());
}

// The player has three cards and must answer a pair of fives, on which the top seat has passed. Only Sam reads the
// last byte.
inline CPacket snapshot(int turnSeat = Seats::kOwn, int declarationByte = 0, int error = 0) {
  const Seats seats{.statuses = {3, 3, 1, 3}};
  // The card counts 10, 8, 3 and 1 go by seat and must agree with the rest: 3 is the length of the
  // player's hand, 9s 9h Kd, and the table test subtracts their sum of 22 from 52 to get the pile.
  return serverError(TableCommand::TableInfoReconnect, error, Long(kBet), Int(6), list<Byte>(seats.statuses),
                     seats.players(), list<Bool>({true, false, false, false}), list<Byte>({10, 8, 3, 1}),
                     list<Byte>(ids("9s 9h Kd")), list<Byte>(ids("5s 5c")), Byte(turnSeat), Byte(15), Byte(seats.own),
                     Short(0), Byte(SheddingMode::WinnerTakesAll), Byte(declarationByte));
}

inline CPacket gameStart(bool hasNoPenalty = false) {
  return serverPacket(TableCommand::GameStart, list<Bool>({true, true, true, true}), Byte(0), Bool(hasNoPenalty),
                      Int(0), Bool(false), Bool(false));
}

inline CPacket ownCards(std::string_view cards) {
  return serverPacket(SheddingCommand::UpdateMyCard, Byte(0), list<Byte>(ids(cards)));
}

// The seat is a Byte here but an Int in PlayCard, PassTurn and EndCard. A wrapper of another width
// would shift the fields after it.
inline CPacket turn(int seat, bool isNewTrick = false) {
  return serverPacket(SheddingCommand::ChangeTurn, Byte(seat), Byte(20), Bool(isNewTrick));
}

inline CPacket played(int seat, std::string_view cards) {
  return serverPacket(SheddingCommand::PlayCard, Short(0), list<Byte>(ids(cards)), Int(seat));
}

inline CPacket passed(int seat) { return serverPacket(SheddingCommand::PassTurn, Int(seat), Bool(false)); }

// The count is sent in addition to the length that the list carries itself. Both come from the
// same text, so they agree; a test that wants them to differ builds the packet by hand.
inline CPacket revealed(int seat, std::string_view cards) {
  return serverPacket(SheddingCommand::EndCard, Int(seat), Int(ids(cards).size()), list<Byte>(ids(cards)));
}

// The lists go by seat. Ranks count from 1 for the winner, and a 1 in neverPlayed gives that seat
// its own badge in place of the one for its rank.
inline CPacket result(const std::vector<Gold>& changes, const std::vector<int>& ranks,
                      const std::vector<int>& neverPlayed = {0, 0, 0, 0}) {
  return serverPacket(SheddingCommand::GameResult, list<Long>(changes), list<Byte>(ranks), list<Byte>(neverPlayed));
}

inline CPacket gameEnd() { return serverPacket(TableCommand::GameEnd, Short(0)); }

inline CPacket left(int seat) { return serverPacket(TableCommand::UserExitRoom, Byte(0), Byte(seat), String("")); }

}  // namespace cardhall::test::shedding
