/*
 * Reads each Mau Binh message into its struct and writes the one that declares an arrangement. A
 * reader calls `parseHeader` first and then takes fields in exactly the order they were sent,
 * because every read moves on through the buffer. Swapping two reads, or dropping a `skip`, would
 * therefore shift all the fields after it.
 */
#include "games/bacay_lieng_maubinh/maubinh/MBMessages.h"

namespace cardhall {
namespace {

std::vector<int> readCardIds(MessageBuffer& buffer) { return buffer.getList(&MessageBuffer::getByte); }

}  // namespace

void MBCmdSReady::putData(std::span<const Card> cards) {
  putByte(static_cast<int>(cards.size()));
  putList(cards, [this](Card card) { putByte(card.id()); });
}

void MBCmdRStartGame::readData() {
  parseHeader();
  cards = readCardIds(*this);
  skip(4);
  seconds = getInt();
  plays = getList(&MessageBuffer::getBool);
}

void MBCmdRReady::readData() {
  parseHeader();
  chair = getByte();
}

void MBCmdRCompareChi::readData() {
  parseHeader();
  amount = getGold();
  chi = getByte();
  chairA = getByte();
  chairB = getByte();
  // Read as signed, since -1 means that A loses.
  result = getSignedByte();
}

void MBCmdRXapBai::readData() {
  parseHeader();
  amounts = getList(&MessageBuffer::getGold);
  chair = getInt();
}

void MBCmdRSummary::readData() {
  parseHeader();
  amounts = getList(&MessageBuffer::getGold);
}

void MBCmdRSoBai::readData() {
  parseHeader();
  isAboutSpecialHands = getBool();
}

void MBCmdRShowChiIndex::readData() {
  parseHeader();
  chi = getByte();
}

void MBCmdREndCards::readData() {
  parseHeader();
  cards = readCardIds(*this);
  skip(1);
  chair = getByte();
}

// Fills the same `MBProgress` as the reconnect snapshot, but from another layout: here the seconds
// are an int and the kinds are bytes, there the seconds are a byte and the kinds are ints. The two
// readers therefore can't share one routine.
void MBCmdRViewInfo::readData() {
  parseHeader();
  game.phase = static_cast<MBPhase>(getByte());
  game.seconds = getInt();
  plays = getList(&MessageBuffer::getBool);
  game.isReady = getList(&MessageBuffer::getBool);
  statuses = getList(&MessageBuffer::getByte);
  game.kinds = getList(&MessageBuffer::getByte);
  game.hands = getList(readCardIds);
  game.comparedChi = getByte();
}

void MBCmdRInfoTableReconnect::readData() {
  parseHeader();
  statuses = getList(&MessageBuffer::getByte);
  players = readPlayers(*this);
  game.seconds = getByte();
  bet = getGold();
  tableNumber = getInt();
  game.phase = static_cast<MBPhase>(getByte());
  feePercent = getByte();
  ownerChair = getByte();
  skip(1);
  ownChair = getByte();
  game.isReady = getList(&MessageBuffer::getBool);
  game.hands = getList(readCardIds);
  game.kinds = getList(&MessageBuffer::getInt);
  game.comparedChi = getByte();
}

}  // namespace cardhall
