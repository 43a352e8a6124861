/*
 * Decodes the server's messages to the lobby into plain fields. Each readData() starts with the
 * header and then reads in the order of the bytes, because every read or skip moves the same
 * position forward. A field that is not needed must therefore still be skipped, or all that follow
 * it would be read from the wrong place.
 */
#include "lobby/LobbyMessages.h"

#include "com/security/network/SocketEV.h"

namespace cardhall {
namespace {

constexpr int kGoldSize = 8;

// A column may be shorter than the list of tables, or longer.
template <class Value>
void fillColumn(std::vector<st_Table>& tables, Value st_Table::*field, std::vector<Value> column) {
  // Rows beyond the column keep their defaults, and values beyond the rows are dropped: 3 names
  // for 5 tables leave the last two unnamed.
  for (std::size_t i = 0; i < std::min(tables.size(), column.size()); ++i) tables[i].*field = std::move(column[i]);
}

}  // namespace

void CmdReceiveGetPlayerInfo::readData() {
  parseHeader();
  skip(3);
  avatarUrl = getString();
  userId = getInt();
  name = getString();
  gold = getGold();
  coin = getGold();
  exp = getLong();
  skip(8);
  skipString();
  skip(5);
  winCount = getInt();
  loseCount = getInt();
}

void CmdReceiveGameConfig::readData() {
  parseHeader();
  json = getString();
}

void CmdReceiveNotiDailyGift::readData() {
  parseHeader();
  day = getByte();
  // With isTLMN() only the day is read; `gifts` stays empty and `isReceived` false.
  if (SocketEV::getInstance().isTLMN()) return;
  gifts = getList(&MessageBuffer::getByte);
  isReceived = getBool();
}

void CmdReceiveSupportGift::readData() {
  parseHeader();
  count = getInt();
  // Only the low byte counts: 0x0102 gives 2.
  usedCount = getInt() & 0xFF;
}

void CmdReceiveUpdateTopUser::readData() {
  parseHeader();
  // A braced list is evaluated from left to right, so the order of the fields here is the order of
  // reading.
  players = getList([this] { return st_Rank{.userId = getInt(), .name = getString(), .gold = getGold()}; });
}

void CmdReceiveUpdateGoldFromMiniGame::readData() {
  parseHeader();
  userId = getInt();
  skip(1);
  gold = getGold();
}

void CmdReceiveUpdateUserScore::readData() {
  // This has already parsed the header, which must not be done twice.
  CmdReceiveUpdateGoldFromMiniGame::readData();
  skip(16);
  winCount = getInt();
  loseCount = getInt();
}

void CmdReceiveTableResult::readData() {
  parseHeader();
  code = getByte();
  amount = getGold();
}

void CmdReceiveRefreshTable::readData() {
  parseHeader();
  // The ids decide how many tables there are; the columns after them only fill in these rows.
  tables = getList([this] { return st_Table{.id = getInt()}; });
  skipList(1);
  fillColumn(tables, &st_Table::playerCount, getList(&MessageBuffer::getByte));
  fillColumn(tables, &st_Table::seatCount, getList(&MessageBuffer::getByte));
  fillColumn(tables, &st_Table::mode, getList(&MessageBuffer::getByte));
  fillColumn(tables, &st_Table::name, getList(&MessageBuffer::getString));
  fillColumn(tables, &st_Table::stake, getList(&MessageBuffer::getGold));
  // Two more columns follow, which no screen shows.
}

void CmdReceiveChatAll::readData() {
  parseHeader();
  sender = getString();
  text = getString();
}

void CmdReceiveChangeAward::readData() {
  parseHeader();
  message = getString();
  // Has to be asked before getGold(), which uses up the bytes that are counted here.
  hasGold = getRemaining() >= kGoldSize;
  gold = getGold();
}

void CmdReceivePayCard::readData() {
  parseHeader();
  // Four bytes ahead of the message are the only difference from CmdReceiveChangeAward.
  skip(4);
  message = getString();
  hasGold = getRemaining() >= kGoldSize;
  gold = getGold();
}

}  // namespace cardhall
