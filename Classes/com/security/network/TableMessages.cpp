/*
 * Writes and reads the fields of the messages that tables share. Each readData() parses the
 * header, then takes its fields in wire order, so the order of the statements is the layout and
 * moving one shifts all that follow. Fields missing from a short message read as 0 or empty, so a
 * missing seat is 0 and not kNoSeat.
 */
#include "com/security/network/TableMessages.h"

namespace cardhall {

void CmdSendJoinRoom::putData(int tableNumber) {
  putInt(tableNumber);
  putString("");
}

void CmdSendEmoticon::putData(int emoticon) {
  putByte(emoticon);
  putByte(0);
}

void CmdReceiveChatMessage::readData() {
  parseHeader();
  seat = getByte();
  sender = getString();
  text = getString();
}

void CmdReceiveEmoticon::readData() {
  parseHeader();
  emoticon = getByte();
  seat = getByte();
}

void CmdReceiveNewUserJoin::readData() {
  parseHeader();
  player.userId = getInt();
  player.avatarUrl = getString();
  player.name = getString();
  player.gold = getGold();
  player.experience = getLong();
  player.winCount = getInt();
  player.loseCount = getInt();
  player.seat = getByte();
  player.avatarId = getInt();
}

void CmdReceiveJoinRoomSuccess::readData() {
  parseHeader();
  ownSeat = getByte();
  feePercent = getByte();
  // Unused bytes still have to be passed over, or the bet would be read from the wrong place.
  skip(2);
  bet = getGold();
  ownerSeat = getByte();
  skip(4);
  tableNumber = getInt();
  tableMode = getByte();
  // A 16-bit count, then one byte for each seat.
  seatStatuses = getList(&MessageBuffer::getByte);
  // Reads on from this packet's cursor and leaves it at ownerUserId.
  players = readPlayers(*this);
  ownerUserId = getInt();
}

void CmdReceiveKickFromRoom::readData() {
  parseHeader();
  seat = getByte();
  reason = getByte();
}

void CmdReceiveUserExitRoom::readData() {
  parseHeader();
  seat = getByte();
}

void PaddedCmdReceiveUserExitRoom::readData() {
  parseHeader();
  skip(1);
  seat = getByte();
}

void CmdReceiveUpdateOwnerRoom::readData() {
  parseHeader();
  seat = getByte();
}

void SheddingCmdReceiveUpdateOwnerRoom::readData() {
  parseHeader();
  skip(1);
  // Four bytes here, where the common layout has one.
  seat = getInt();
}

void CmdReceiveUpdateAutoStart::readData() {
  parseHeader();
  isOn = getBool();
  seconds = getInt();
}

// The message carries no switch, so isOn keeps its initial true.
void SheddingCmdReceiveUpdateAutoStart::readData() {
  parseHeader();
  seconds = getInt();
}

void MeldingCmdReceiveUpdateAutoStart::readData() {
  parseHeader();
  isOn = getBool();
  // A single byte, so at most 255 seconds.
  seconds = getByte();
}

}  // namespace cardhall
