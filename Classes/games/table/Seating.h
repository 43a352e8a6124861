// Who sits where at a table. Every operation takes any number as a chair: one that does not exist is an empty chair.
#pragma once

#include <vector>

#include "com/security/network/TableMessages.h"

namespace cardhall {

enum class SeatStatus {
  Empty,
  Seated,    // Waits for a game, or for the next one.
  Playing,   // Was dealt into the running game.
  Watching,  // Sat down while a game was running.
  Left,      // Went away during the game; the chair is cleared when it ends.
};

// The servers number watchers and leavers differently from game to game, but never with each other's numbers.
SeatStatus toSeatStatus(int wireStatus);

class Seating {
 public:
  explicit Seating(int chairCount) : chairs_(chairCount) {}

  int getChairCount() const { return static_cast<int>(chairs_.size()); }
  bool validChair(int chair) const { return chair >= 0 && chair < getChairCount(); }

  // kNoSeat when the player has no chair, or the table no owner.
  int getOwnChair() const { return ownChair_; }
  int getOwnerChair() const { return ownerChair_; }
  void setOwnChair(int chair) { ownChair_ = validChair(chair) ? chair : kNoSeat; }
  void setOwnerChair(int chair) { ownerChair_ = validChair(chair) ? chair : kNoSeat; }
  bool isOwn(int chair) const { return validChair(chair) && chair == ownChair_; }
  bool isOwner() const { return isOwn(ownerChair_); }

  // Where a chair is on screen: the player's own is 0, at the bottom. Without one the table is not rotated.
  int getPosition(int chair) const;

  const st_PlayerFull& getPlayer(int chair) const { return at(chair).player; }
  bool hasPlayer(int chair) const { return !getPlayer(chair).isEmptySeat(); }
  // kNoSeat when that user is not here.
  int findUser(int userId) const;

  SeatStatus getStatus(int chair) const { return at(chair).status; }
  SeatStatus getOwnStatus() const { return getStatus(ownChair_); }
  void setStatus(int chair, SeatStatus status);

  // In rising order.
  std::vector<int> getChairs(SeatStatus status) const;
  int countSeated() const { return getChairCount() - static_cast<int>(getChairs(SeatStatus::Empty).size()); }

  // Replaces everyone. The lists are the server's, by chair, and may be too short or too long.
  void load(const std::vector<int>& wireStatuses, const std::vector<st_PlayerFull>& players);
  void sit(const st_PlayerFull& player, SeatStatus status);
  void vacate(int chair);

 private:
  struct Chair {
    st_PlayerFull player;
    SeatStatus status = SeatStatus::Empty;
  };

  const Chair& at(int chair) const;

  std::vector<Chair> chairs_;
  int ownChair_ = kNoSeat;
  int ownerChair_ = kNoSeat;
};

// A chair's entry in one of the server's lists, or `fallback` when the list has none.
template <class T>
T entryFor(const std::vector<T>& list, int chair, T fallback = {}) {
  return chair >= 0 && chair < static_cast<int>(list.size()) ? T(list[chair]) : fallback;
}

}  // namespace cardhall
