/*
 * Fills each Phom message struct from the bytes of its packet, and writes the list of cards for a
 * show. Every readData calls parseHeader and then reads onward from one position, so the order of
 * the reads is the layout of the message. A skip passes over bytes that are not used; leaving one
 * out would shift every field behind it. readChairCards serves both the watcher's view and the
 * returning player's table.
 */
#include "games/phom_chan/phom/PhomMessages.h"

namespace cardhall {
namespace {

// The player record of 3031, which ends before the final string.
st_PlayerFull readMatchPlayer(MessageBuffer& buffer) {
  st_PlayerFull player = readShortPlayer(buffer);
  player.avatarId = buffer.getInt();
  return player;
}

// Chair records hold their ids as ints, while ownCards in the same reconnect message is read as
// bytes.
std::vector<int> readIds(MessageBuffer& buffer) { return buffer.getList(&MessageBuffer::getInt); }

}  // namespace

void TalaCmdSendShowPhom::putData(int ownChair, const std::vector<int>& ids) {
  putByte(ownChair);
  // The count goes out as one byte, its low eight bits: 3 for three cards.
  putByte(static_cast<int>(ids.size()) & 0xFF);
  putList(ids, &MessageBuffer::putByte);
}

st_Card readChairCards(MessageBuffer& buffer) {
  st_Card cards;
  buffer.skip(1);
  cards.hand = readIds(buffer);
  cards.eatenFlags = readIds(buffer);
  buffer.skip(4);
  cards.discards = readIds(buffer);
  cards.melds = buffer.getList(readIds);
  return cards;
}

void TalaCmdReceiveNotifyGameStart::readData() {
  parseHeader();
  isPlaying = getList(&MessageBuffer::getBool);
  firstChair = getByte();
}

void TalaCmdReceiveGetCard::readData() {
  parseHeader();
  source = getByte();
  taker = getByte();
  movingChair = getByte();
  card = getByte();
  isAnChot = getBool();
  skip(1);
  amount = getGold();
}

void TalaCmdReceiveThrowCard::readData() {
  parseHeader();
  chair = getByte();
  card = getByte();
}

void TalaCmdReceiveShowPhom::readData() {
  parseHeader();
  chair = getByte();
  skip(1);
  cards = getList(&MessageBuffer::getByte);
}

void TalaCmdReceiveChair::readData() {
  parseHeader();
  chair = getByte();
}

void TalaCmdReceiveSpendCard::readData() {
  parseHeader();
  chair = getByte();
  card = getByte();
  targetChair = getByte();
  targetFirstCard = getByte();
}

void TalaCmdReceiveUpdateMyCard::readData() {
  parseHeader();
  skip(1);
  cards = getList(&MessageBuffer::getByte);
}

void TalaCmdReceiveChangeTurn::readData() {
  parseHeader();
  isDrawPhase = getBool();
  chair = getByte();
  seconds = getByte();
}

void TalaCmdReceiveRequestShowPhom::readData() {
  parseHeader();
  seconds = getByte();
  chair = getByte();
  hand = getList(&MessageBuffer::getByte);
  skip(1);
  isLeftOut = getList(&MessageBuffer::getBool);
  hasNoMeld = getBool();
}

void TalaCmdReceiveNotifyU::readData() {
  parseHeader();
  winner = getByte();
  skip(1);
  cards = getList(&MessageBuffer::getByte);
  // This list and the next skipped one lie between fields that are kept, so both must be passed
  // over to reach changes and denChair.
  skipList(1);
  changes = getList(&MessageBuffer::getGold);
  skipList(8);
  denChair = getByte();
  isPerfect = getBool();
}

// The lists are read one by one and nothing here holds them to one length, so check their sizes
// before pairing them by index.
void TalaCmdReceiveGameResult::readData() {
  parseHeader();
  changes = getList(&MessageBuffer::getGold);
  ranks = getList(&MessageBuffer::getByte);
  skipList(8);
  hasNoMeld = getList(&MessageBuffer::getBool);
}

void TalaCmdReceiveRequestSpendCard::readData() {
  parseHeader();
  chair = getByte();
  seconds = getByte();
}

void TalaCmdReceiveTakeChair::readData() {
  parseHeader();
  skip(1);
  chair = getByte();
}

void TalaCmdReceiveNewViewerTakeChair::readData() {
  parseHeader();
  const int chair = getByte();
  skip(2);
  player = readPlayer(*this);
  // readPlayer's result replaces the whole record, so the chair, which comes first in the message,
  // is kept aside and set afterwards.
  player.seat = chair;
}

void TalaCmdReceiveUpdateMatch::readData() {
  parseHeader();
  skip(4);
  ownChair = getByte();
  skip(3);
  // These records are shorter than the usual ones, and the usual reader would run on into the
  // statuses.
  players = readPlayers(*this, readMatchPlayer);
  statuses = getList(&MessageBuffer::getByte);
}

void TalaCmdReceiveViewInfo::readData() {
  parseHeader();
  hasCards = getList(&MessageBuffer::getBool);
  chairs = getList(readChairCards);
  drawPileCount = getByte();
}

void TalaCmdReceiveInfoTableReconnect::readData() {
  parseHeader();
  chairs = getList(readChairCards);
  skip(1);
  players = readPlayers(*this);
  statuses = getList(&MessageBuffer::getByte);
  skipList(1);
  drawPileCount = getByte();
  ownCards = getList(&MessageBuffer::getByte);
  turnChair = getByte();
  turnSeconds = getByte();
  isDrawPhase = getBool();
  bet = getGold();
  tableNumber = getInt();
}

}  // namespace cardhall
