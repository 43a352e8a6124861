/*
 * Keeps a player and a status for each chair, and turns the server's numbers into statuses. Chairs
 * are read through at(), which answers a number that is no chair with an empty one, while writes
 * to such a number do nothing.
 */
#include "games/table/Seating.h"

namespace cardhall {

SeatStatus toSeatStatus(int wireStatus) {
  switch (wireStatus) {
    case 0: return SeatStatus::Empty;
    case 3: return SeatStatus::Playing;
    case 4:
    case 5: return SeatStatus::Watching;
    case 6:
    case 13: return SeatStatus::Left;
    // A number not listed above counts as Seated, so its player is still shown.
    default: return SeatStatus::Seated;
  }
}

int Seating::getPosition(int chair) const {
  if (!validChair(chair)) return 0;
  // With 5 chairs and the own chair 3, chair 1 is at (1 - 3 + 5) % 5 = 3. Without the added count
  // the remainder could be negative.
  return ownChair_ == kNoSeat ? chair : (chair - ownChair_ + getChairCount()) % getChairCount();
}

int Seating::findUser(int userId) const {
  for (int chair = 0; chair < getChairCount(); ++chair) {
    if (hasPlayer(chair) && getPlayer(chair).userId == userId) return chair;
  }
  return kNoSeat;
}

void Seating::setStatus(int chair, SeatStatus status) {
  if (validChair(chair)) chairs_[chair].status = status;
}

std::vector<int> Seating::getChairs(SeatStatus status) const {
  std::vector<int> found;
  for (int chair = 0; chair < getChairCount(); ++chair) {
    if (getStatus(chair) == status) found.push_back(chair);
  }
  return found;
}

void Seating::load(const std::vector<int>& wireStatuses, const std::vector<st_PlayerFull>& players) {
  for (int chair = 0; chair < getChairCount(); ++chair) {
    chairs_[chair] = {entryFor(players, chair), toSeatStatus(entryFor(wireStatuses, chair))};
    // SeatView takes its chair from this field, so it must match the index, even for an entry that
    // the list lacks.
    chairs_[chair].player.seat = chair;
  }
}

void Seating::sit(const st_PlayerFull& player, SeatStatus status) {
  if (validChair(player.seat)) chairs_[player.seat] = {player, status};
}

void Seating::vacate(int chair) {
  if (validChair(chair)) chairs_[chair] = {};
}

const Seating::Chair& Seating::at(int chair) const {
  // Static, because callers get a reference that must outlive this call.
  static const Chair kNone;
  return validChair(chair) ? chairs_[chair] : kNone;
}

}  // namespace cardhall
