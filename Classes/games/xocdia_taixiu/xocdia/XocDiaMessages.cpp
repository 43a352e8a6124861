/*
 * Reads the message bodies field by field, in the order in which the bytes arrive. Each readData
 * starts with parseHeader, and every read or skip moves the buffer on, so a changed order, width
 * or skip shifts all that follows. Values are stored unchecked, and optional parts leave their
 * defaults in place when absent.
 */
#include "games/xocdia_taixiu/xocdia/XocDiaMessages.h"

namespace cardhall {

st_XocDiaGameResult st_XocDiaGameResult::parse(MessageBuffer& buffer) {
  // Braced initialisers run from left to right, so the order of the fields here is the order of
  // reading. Designators must also follow the order of declaration, which ties the struct's
  // members to the message layout.
  return {.chair = buffer.getByte(), .returned = buffer.getInt(), .won = buffer.getInt()};
}

st_XocDiaBetInfo st_XocDiaBetInfo::parse(MessageBuffer& buffer) {
  return {.chair = buffer.getByte(), .amount = buffer.getInt()};
}

st_BetInfoCaiCan st_BetInfoCaiCan::parse(MessageBuffer& buffer) {
  return {.door = buffer.getByte(), .bets = buffer.getList<Count::Byte>(st_XocDiaBetInfo::parse)};
}

void XocDiaReceiveRoomInfo::readData() {
  parseHeader();
  info.hasDealer = getBool();
  // The chair is sent only when the flag is set; reading it regardless would take a byte of the
  // next field.
  if (info.hasDealer) info.dealerChair = getByte();
  skip(1);
  info.minDealerGold = getInt();
  skip(8);
  info.ratios = {.evenOdd = getFloat(), .fourOfAColour = getFloat(), .threeOfAColour = getFloat()};
  info.chipValues = getList([this] { return Gold{getInt()}; });
  history = getList<Count::Byte>(&MessageBuffer::getByte);
}

void XocDiaReceiveGameStart::readData() {
  parseHeader();
  hasDealer = getBool();
  // Here the chair is an int, while the room info sends it as a byte.
  if (hasDealer) dealerChair = getInt();
  skip(4);
  seconds = getInt();
  playsByChair = getList(&MessageBuffer::getBool);
}

void XocDiaReceiveRegisterFail::readData() {
  parseHeader();
  // Codes without a name survive the cast and end in the controller's default case.
  code = static_cast<Code>(getByte());
}

void XocDiaReceiveBetFail::readData() {
  parseHeader();
  code = static_cast<Code>(getByte());
}

void XocDiaReceiveBet::readData() {
  parseHeader();
  chair = getByte();
  playerTotal = getInt();
  door = getByte();
  chip = getByte();
  doorTotal = getGold();
}

void XocDiaReceiveReBet::readData() {
  parseHeader();
  chair = getByte();
  goldChange = getInt();
  doors = getList<Count::Byte>([this] { return Door{.id = getByte(), .total = getGold()}; });
}

void XocDiaReceiveBanCaiStart::readData() {
  parseHeader();
  seconds = getInt();
}

void XocDiaReceiveBanCua::readData() {
  parseHeader();
  door = getByte();
}

void XocDiaReceiveTraLaiTienTaiCua::readData() {
  parseHeader();
  door = getByte();
  doorTotal = getInt();
  refunds = getList<Count::Byte>(st_XocDiaBetInfo::parse);
}

void XocDiaNotifyGameResult::readData() {
  parseHeader();
  door = getByte();
  // The flag tells whether a record for the dealer comes before the players' list; without it the
  // optional stays empty.
  if (getBool()) settlement.dealer = st_XocDiaGameResult::parse(*this);
  settlement.players = getList<Count::Byte>(st_XocDiaGameResult::parse);
}

void XocDiaReceiveUpdatePlayerData::readData() {
  parseHeader();
  chair = getByte();
  gold = getGold();
}

void XocDiaCmdRRequestViewInfo::readData() {
  parseHeader();
  hasGame = getBool();
  if (!hasGame) return;
  // Passes over a list that is not kept, to reach the doors.
  skipList(1);
  doors = getList(&MessageBuffer::getByte);
  totals = getList(&MessageBuffer::getInt);
  skip(1);
  seconds = getInt();
}

void XocDiaCmdRInfoTableReconnect::readData() {
  parseHeader();
  seatStatuses = getList(&MessageBuffer::getByte);
  players = readPlayers(*this);
  skip(1);
  bet = getGold();
  tableNumber = getInt();
  phase = static_cast<Phase>(getByte());
  skip(3);
  ownChair = getByte();
  dealerChair = getByte();
  step = static_cast<Step>(getByte());
  seconds = getInt();
  doors = getList<Count::Byte>([this] { return Door{.id = getByte(), .ownBet = getInt(), .total = getInt()}; });
}

}  // namespace cardhall
