/*
 * Each readData pulls its fields off the buffer in the order they arrive, header first, so the
 * order of the statements is the layout of the message. Bytes that the table has no use for still
 * have to be skipped, or each later field would be read from the wrong place.
 */
#include "games/phom_chan/chan/ChanMessages.h"

#include "games/phom_chan/chan/rules/ChanCard.h"

namespace cardhall {

void CmdReceiveChanNotifyGameStart::readData() {
  parseHeader();
  skipList(1);
  firstDealer = getByte();
  seconds = getByte();
}

void CmdReceiveChanGetCard::readData() {
  parseHeader();
  from = getByte();
  taker = getByte();
  taken = getByte();
  own = getByte();
  seconds = getByte();
  foul = getByte();
}

void CmdReceiveChanThrowCard::readData() {
  parseHeader();
  thrower = getByte();
  receiver = getByte();
  card = getByte();
  foul = getByte();
}

void CmdReceiveChanNotifyUpdateMyCard::readData() {
  parseHeader();
  // Id 100 marks an empty slot and is dropped, so cards can be shorter than the list sent; other
  // ids pass unchecked.
  for (const int id : getList(&MessageBuffer::getByte)) {
    if (id != ChanCard::kNoCard) cards.push_back(id);
  }
}

void CmdReceiveChanNotifyChangeTurn::readData() {
  parseHeader();
  chair = getByte();
  seconds = getByte();
  mayDraw = getBool();
  mayChiu = getBool();
}

void CmdReceiveChanNotifyU::readData() {
  parseHeader();
  chair = getByte();
  seconds = getByte();
  isNatural = getBool();
}

void CmdReceiveChanNewViewTakeChair::readData() {
  parseHeader();
  // The chair precedes the player's record, and is held back because assigning the whole record
  // would overwrite a seat set earlier.
  const int chair = getByte();
  skip(2);
  player = readPlayer(*this);
  player.seat = chair;
}

void CmdReceiveChanUpdateMatch::readData() {
  parseHeader();
  skip(4);
  ownChair = getByte();
  skip(3);
  players = readPlayers(*this, readShortPlayer);
  seatStatuses = getList(&MessageBuffer::getByte);
}

void CmdReceiveChanBocCai::readData() {
  parseHeader();
  card = getByte();
  firstPlayer = getByte();
}

void CmdReceiveChanBocLoc::readData() {
  parseHeader();
  chair = getByte();
  skip(1);
  card = getByte();
  seconds = getByte();
}

}  // namespace cardhall
