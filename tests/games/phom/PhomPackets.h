// What a Phom server says, written by hand.
#pragma once

#include "games/phom_chan/phom/PhomCodes.h"
#include "tests/games/phom/rules/CardText.h"
#include "tests/support/TableDriver.h"

namespace cardhall::test::phom {

inline constexpr Gold kBet = 1'000;
inline constexpr Gold kOpponentGold = 50'000;
// Percent kept from a win: of 2,000 the winner gets 2,000 * (100 - 5) / 100 = 1,900, while the
// loser pays the full 2,000.
inline constexpr int kFee = 5;

// Keeps the order of the words. An id is rank * 4 + suit, with the ace as rank 0 and suits in the
// order s, c, d, h: "9c" gives 8 * 4 + 1 = 33.
inline std::vector<int> ids(const std::string& words) {
  std::vector<int> found;
  for (const TalaCard& each : cards(words)) found.push_back(each.getId());
  return found;
}

inline int id(std::string_view word) { return card(word).id(); }

// The player has chair 2, so chair 3 is on the left, 0 at the top and 1 on the right. Turns go 3, 2, 1, 0: the player
// eats what the left chair discards.
struct Seats {
  static constexpr int kOwn = 2, kLeft = 3, kTop = 0, kRight = 1;

  // Blanks the entry of each chair whose status is 0, so that the player list and the status list
  // in joined() agree. The loop reads one status per player, so a test that replaces `statuses`
  // must still give four.
  std::vector<st_PlayerFull> entries() const {
    std::vector<st_PlayerFull> players{
        {.userId = 511, .name = "An", .gold = kOpponentGold, .avatarId = 1},
        {.userId = 12, .name = "Bình", .gold = kOpponentGold, .avatarId = 3},
        {.userId = TableDriver::kUserId, .name = "Lan", .gold = TableDriver::kGold, .avatarId = 2},
        {.userId = 14, .name = "Dũng", .gold = kOpponentGold, .avatarId = 4}};
    for (std::size_t chair = 0; chair < players.size(); ++chair) {
      if (statuses[chair] == 0) players[chair] = {};
    }
    return players;
  }

  std::vector<int> statuses{1, 1, 1, 1};
  // kNoSeat here makes the client a watcher. Set the player's status to 0 as well, since entries()
  // goes by the statuses and not by this field.
  int own = kOwn;
  // User 511 sits at chair 0, so by default the table is not the player's. Tests of the start
  // button put TableDriver::kUserId here.
  int ownerUserId = 511;
  Gold bet = kBet;
};

inline CPacket joined(const Seats& seats = {}) {
  return serverPacket(TableCommand::JoinRoomSuccess, Byte(seats.own), Byte(kFee), Short(0), Long(seats.bet), Byte(0),
                      Int(0), Int(6), Byte(0), list<Byte>(seats.statuses), playerList(seats.entries()),
                      Int(seats.ownerUserId), Bool(false), Byte(0), Short(0));
}

// The four flags stay true even when the Seats given to joined() left chairs empty.
inline CPacket gameStart(int firstChair = Seats::kOwn) {
  return serverPacket(TableCommand::GameStart, list<Bool>({true, true, true, true}), Byte(firstChair), Byte(0));
}

inline CPacket ownCards(const std::string& words) {
  return serverPacket(PhomCommand::UpdateMyCard, Byte(0), list<Byte>(ids(words)));
}

// The phase goes out before the chair, the reverse of the parameters: turn(2, true) ends in the
// bytes 01 02 14. True asks the chair to draw or eat, false to discard.
inline CPacket turn(int chair, bool isDrawPhase, int seconds = 20) {
  return serverPacket(PhomCommand::ChangeTurn, Bool(isDrawPhase), Byte(chair), Byte(seconds));
}

// The same command as ate(), told apart by kNoSeat as the source: the card comes from the pile and
// no money moves.
inline CPacket drew(int taker, int cardId) {
  return serverPacket(PhomCommand::GetCard, Byte(kNoSeat), Byte(taker), Byte(kNoSeat), Byte(cardId), Bool(false),
                      Byte(0), Long(0), Byte(0), Long(0));
}

// `amount` is what the source pays, before the fee. `movingChair` names the chair whose discard
// moves over to the source's row, to fill the gap that the eaten card leaves.
inline CPacket ate(int source, int taker, int cardId, Gold amount, int movingChair = kNoSeat, bool isAnChot = false) {
  return serverPacket(PhomCommand::GetCard, Byte(source), Byte(taker), Byte(movingChair), Byte(cardId), Bool(isAnChot),
                      Byte(0), Long(amount), Byte(0), Long(0));
}

inline CPacket threw(int chair, int cardId) { return serverPacket(PhomCommand::ThrowCard, Byte(chair), Byte(cardId)); }

inline CPacket showRequest(int chair, const std::string& hand, bool hasNoMeld = false) {
  // One flag per card, so that both lists have the same length: ten cards bring ten flags.
  std::vector<Bool> leftOut(ids(hand).size(), Bool(false));
  return serverPacket(PhomCommand::RequestShowPhom, Byte(15), Byte(chair), list<Byte>(ids(hand)), Byte(0),
                      list<Bool>(leftOut), Bool(hasNoMeld));
}

// All melds travel as one flat list with no mark between them: "2s 3s 4s 9c 9d 9h" is six ids, and
// the client has to find the two melds itself.
inline CPacket shown(int chair, const std::string& words) {
  return serverPacket(PhomCommand::ShowPhom, Byte(chair), Byte(0), list<Byte>(ids(words)));
}

inline CPacket spendRequest(int chair) { return serverPacket(PhomCommand::RequestSpendCard, Byte(chair), Byte(15)); }

// The meld that receives the card is named by its chair and its first card: a 5h laid off on 6h 7h
// 8h names "6h".
inline CPacket spent(int chair, std::string_view laidOff, int targetChair, std::string_view targetFirst) {
  return serverPacket(PhomCommand::SpendCard, Byte(chair), Byte(id(laidOff)), Byte(targetChair), Byte(id(targetFirst)));
}

// `changes` has one amount per chair, by chair number and before the fee: a winner's 3,000 is
// credited as 2,850. `den` names a chair, or kNoSeat for none.
inline CPacket wentOut(int winner, const std::string& words, const std::vector<Gold>& changes, int den = kNoSeat,
                       bool isPerfect = false) {
  return serverPacket(PhomCommand::NotifyU, Byte(winner), Byte(0), list<Byte>(ids(words)), list<Bool>({}),
                      list<Long>(changes), list<Long>({}), Byte(den), Bool(isPerfect), Bool(false), Bool(false));
}

// Each list is indexed by chair number, not by place in the ranking, and winnings are given before
// the fee.
inline CPacket result(const std::vector<Gold>& changes, const std::vector<int>& ranks,
                      const std::vector<Bool>& hasNoMeld = {false, false, false, false}) {
  return serverPacket(PhomCommand::GameResult, list<Long>(changes), list<Byte>(ranks), list<Long>({}),
                      list<Bool>(hasNoMeld), Bool(false));
}

inline CPacket gameEnd() { return serverPacket(TableCommand::GameEnd); }

// When this arrives during a game, the client keeps the chair on the table until gameEnd().
inline CPacket left(int chair) { return serverPacket(TableCommand::UserExitRoom, Byte(0), Byte(chair), String("")); }

// One chair's cards in a snapshot.
struct ChairCards {
  // -1 stands for a card that the client may not see, which lies face down.
  std::vector<int> hand;
  // Runs parallel to `hand`: with {-1, id("8h")}, the flags {0, 1} mark the eight as eaten. It may
  // stay empty when nothing was eaten.
  std::vector<int> eatenFlags;
  std::vector<int> discards;
  std::vector<std::vector<int>> melds;

  // Card ids are Int here, which has room for the -1 of a hidden card, while the packets above
  // send them as Byte. Each meld is a list of its own inside the outer list, so its bounds
  // survive.
  Raw bytes() const {
    std::vector<Raw> meldBytes;
    for (const auto& meld : melds) meldBytes.push_back(list<Int>(std::vector<Int>(meld.begin(), meld.end())));
    return group(Bool(false), list<Int>(std::vector<Int>(hand.begin(), hand.end())),
                 list<Int>(std::vector<Int>(eatenFlags.begin(), eatenFlags.end())), Int(0),
                 list<Int>(std::vector<Int>(discards.begin(), discards.end())), list<Raw>(meldBytes));
  }
};

struct Snapshot {
  // Four blank chairs: an int does not convert to ChairCards, so the braces choose the size
  // constructor and not a list of one element.
  std::vector<ChairCards> chairs{4};
  std::vector<int> statuses{3, 3, 3, 3};
  int drawPile = 20;
  // The player's hand goes here and not into chairs[kOwn].hand. The player's discards still belong
  // in `chairs`.
  std::string ownCards = "2s 3s 4s 9h Kd";
  int turnChair = Seats::kOwn;
  bool isDrawPhase = true;
  // Any other value refuses the return, and the client answers by leaving the room.
  int error = 0;
};

// The names come from default Seats, so all four players are listed whatever `snap.statuses` says.
// The packet carries no fee: the client counts with 0 percent until joined() brings kFee.
inline CPacket snapshot(const Snapshot& snap) {
  std::vector<Raw> chairs;
  for (const ChairCards& chair : snap.chairs) chairs.push_back(chair.bytes());
  Seats seats;
  return serverError(TableCommand::TableInfoReconnect, snap.error, list<Raw>(chairs), Byte(0),
                     playerList(seats.entries()), list<Byte>(snap.statuses), list<Byte>({}), Byte(snap.drawPile),
                     list<Byte>(ids(snap.ownCards)), Byte(snap.turnChair), Byte(20), Bool(snap.isDrawPhase), Long(kBet),
                     Int(6));
}

}  // namespace cardhall::test::phom
