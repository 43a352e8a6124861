// The wire layouts of what a room says itself, in each dialect.
#include "sandbox/room/Room.h"

namespace cardhall::sandbox {
namespace {

constexpr int kNewMatchCommand = 3053;

constexpr int kEmpty = 0;
constexpr int kWaiting = 1;
constexpr int kPlaying = 3;
constexpr int kWatchingShedding = 4;
constexpr int kWatching = 5;

constexpr int kNotEnoughGold = 1;

// Gold, a second amount, and two counters.
Message& writeFortune(Message& message, const Player& player) {
  return message.int64(player.gold).int64(0).int32(player.wins).int32(player.losses);
}

}  // namespace

// Asked in this order, a seat that is taken but not playing counts as watching only while a game
// runs, and as waiting otherwise.
int Room::status(int seat) const {
  if (!isSeated(seat)) return kEmpty;
  if (isPlaying(seat)) return kPlaying;
  if (!isGameRunning()) return kWaiting;
  return game_.dialect == Dialect::Shedding ? kWatchingShedding : kWatching;
}

void Room::writeStatuses(Message& message) const {
  // Empty seats get an entry too, so the place in the list is the seat's number.
  message.list(seats(), [this](Message& out, int seat) { out.byte(status(seat)); });
}

void Room::writePlayers(Message& message) const {
  message.list(seats(), [this](Message& out, int seat) {
    // For an empty seat this is nobody: id -1, no name, no gold and avatar 0, in the same layout
    // as a person's.
    const Player& entry = player(seat);
    out.text("").int32(entry.id).text(entry.name);
    writeFortune(out, entry).int32(entry.avatar).text("");
  });
}

Message Room::tableNotice(int seat) const {
  Message message(TableCommand::JoinRoomSuccess);
  message.byte(seat).byte(game_.feePercent).byte(0).byte(0).int64(bet()).byte(owner_).int32(0).int32(id()).byte(mode());
  writeStatuses(message);
  writePlayers(message);
  // The owner goes out twice, as a seat above and as a user id here, which is -1 when nobody owns
  // the table.
  return message.int32(player(owner_).id).flag(false).byte(0).int16(0);
}

Message Room::arrivalNotice(int seat) const {
  // The seat must be filled before this is called, as occupy() does, or the notice would announce
  // nobody.
  const Player& newcomer = player(seat);
  Message message(TableCommand::NewUserJoin);
  message.int32(newcomer.id).text("").text(newcomer.name);
  return writeFortune(message, newcomer).byte(seat).int32(newcomer.avatar).text("").byte(0);
}

Message Room::departureNotice(int seat) const {
  // The seat is already empty by now, so the notice names only its number.
  Message message(TableCommand::UserExitRoom);
  return game_.dialect == Dialect::Shedding ? message.byte(0).byte(seat).text("") : message.byte(seat);
}

Message Room::brokeNotice(int seat) const {
  Message message = Message(TableCommand::KickFromRoom).byte(seat).byte(kNotEnoughGold);
  return game_.dialect == Dialect::Shedding ? message.byte(0) : message;
}

Message Room::ownerNotice() const {
  Message message(TableCommand::UpdateOwnerRoom);
  return game_.dialect == Dialect::Shedding ? message.byte(0).int32(owner_) : message.byte(owner_);
}

Message Room::countdownNotice() const {
  Message message(TableCommand::UpdateAutoStart);
  // Needs the deadline set first, as prepareGame() does.
  if (game_.dialect == Dialect::Shedding) return message.int32(secondsLeft()).byte(0);
  message.flag(true).int32(secondsLeft());
  return game_.dialect == Dialect::Lieng ? message.int32(owner_) : message;
}

Message Room::gameEndNotice() const {
  Message message(TableCommand::GameEnd);
  // Outside the Shedding dialect the command alone says it all.
  if (game_.dialect != Dialect::Shedding) return message;
  return message.list(seats(), [this](Message& out, int seat) { out.int64(gold(seat)); });
}

// Sent to people one at a time, since it names the receiver's own seat; the lists show the table
// after the dismissals.
Message Room::newMatchNotice(int seat) const {
  Message message = Message(kNewMatchCommand).int32(0).byte(seat).byte(0);
  writeStatuses(message);
  message.list(seats(), [](Message& out, int) { out.flag(false); });
  writePlayers(message);
  return message;
}

}  // namespace cardhall::sandbox
