/*
 * Turns the bytes of each message into the fields of its record, and a throw into bytes. The
 * fields carry no names on the wire, so the order and width of the reads are the format: a read
 * that is moved, dropped or widened shifts everything after it. Values that the game does not use
 * are still stepped over for that reason.
 */
#include "games/tienlen_sam/shedding/SheddingMessages.h"

namespace cardhall {

void SheddingCmdSendPlayCard::putData(std::span<const Card> cards) {
  // The count goes out ahead of the cards, so a throw of three cards starts with the byte 3.
  putByte(static_cast<int>(cards.size()));
  putList(cards, [this](Card card) { putByte(card.id()); });
}

void SheddingCmdReceiveNotifyGameStart::readData() {
  parseHeader();
  skipList(1);
  skip(1);
  hasNoPenalty = getBool();
}

void SheddingCmdReceiveNotifyGameResult::readData() {
  parseHeader();
  changes = getList(&MessageBuffer::getGold);
  ranks = getList(&MessageBuffer::getByte);
  neverPlayed = getList(&MessageBuffer::getBool);
}

void SheddingCmdReceiveNotifyChangeTurn::readData() {
  parseHeader();
  seat = getByte();
  seconds = getByte();
  isNewTrick = getBool();
}

void SheddingCmdReceiveSuddenWin::readData() {
  parseHeader();
  seat = getInt();
  // The kind is optional on the wire. If the message ends after the seat, the field stays empty
  // instead of taking a value that was never sent.
  if (getRemaining() > 0) kind = static_cast<SheddingInstantWin>(getByte());
}

void SheddingCmdReceiveUpdateMyCard::readData() {
  parseHeader();
  skip(1);
  cards = getList(&MessageBuffer::getByte);
}

void SheddingCmdReceivePlayCard::readData() {
  parseHeader();
  skip(2);
  cards = getList(&MessageBuffer::getByte);
  seat = getInt();
}

void SheddingCmdReceivePassTurn::readData() {
  parseHeader();
  seat = getInt();
}

void SheddingCmdReceivePassInfo::readData() {
  parseHeader();
  hasPassed = getList(&MessageBuffer::getBool);
}

void SheddingCmdReceiveFineMoney::readData() {
  parseHeader();
  first.amount = getGold();
  // The two halves mirror each other: amount then seat for the first, seat then amount for the
  // second.
  first.seat = getByte();
  second.seat = getByte();
  second.amount = getGold();
}

void SAMCmdReceiveFineMoney::readData() {
  parseHeader();
  const Gold amount = getGold();
  // The amount is sent once, without a side, and the sign is set here. With 500 and the seats 2
  // and 0, seat 2 gets -500 and seat 0 gets +500.
  first = {.seat = getByte(), .amount = -amount};
  second = {.seat = getByte(), .amount = amount};
}

void SheddingCmdReceiveEndCard::readData() {
  parseHeader();
  seat = getInt();
  count = getInt();
  cards = getList(&MessageBuffer::getByte);
}

void SheddingCmdReceiveUpdateMatch::readData() {
  parseHeader();
  skip(4);
  ownSeat = getByte();
  skip(1);
  seatStatuses = getList(&MessageBuffer::getByte);
  skipList(1);
  players = readPlayers(*this);
}

void SheddingCmdReceiveUpdateViewInfo::readData() {
  parseHeader();
  isInGame = getList(&MessageBuffer::getBool);
  // Hand sizes and the last play are ints here but bytes in the reconnect snapshot, so the two
  // layouts cannot share a reader.
  handSizes = getList(&MessageBuffer::getInt);
  ranks = getList(&MessageBuffer::getInt);
  lastPlay = getList(&MessageBuffer::getInt);
}

void SheddingCmdReceiveTableInfoReconnect::readData() {
  parseHeader();
  bet = getGold();
  tableNumber = getInt();
  seatStatuses = getList(&MessageBuffer::getByte);
  players = readPlayers(*this);
  hasPassed = getList(&MessageBuffer::getBool);
  handSizes = getList(&MessageBuffer::getByte);
  ownCards = getList(&MessageBuffer::getByte);
  lastPlay = getList(&MessageBuffer::getByte);
  turnSeat = getByte();
  turnSeconds = getByte();
  ownSeat = getByte();
  skip(2);
  tableMode = getByte();
}

void SAMCmdReceiveTableInfoReconnect::readData() {
  SheddingCmdReceiveTableInfoReconnect::readData();
  // The base call has already read the header and the common fields. The extra byte is 0 when no
  // declaration is open, otherwise the seconds plus one: 1 means open with 0 seconds left, 6 means
  // 5 seconds.
  if (const int secondsPlusOne = getByte(); secondsPlusOne > 0) declarationSeconds = secondsPlusOne - 1;
}

void SAMCmdReceiveSamRequest::readData() {
  parseHeader();
  seconds = getByte();
}

void SAMCmdReceiveSamDeclare::readData() {
  parseHeader();
  seat = getByte();
}

void SAMCmdReceiveSamFailed::readData() {
  parseHeader();
  declaringSeat = getByte();
  stoppingSeat = getByte();
}

}  // namespace cardhall
