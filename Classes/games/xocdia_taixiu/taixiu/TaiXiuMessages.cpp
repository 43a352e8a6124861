/*
 * Reads the Tai Xiu messages field by field, in the order in which they lie on the wire, so no two
 * reads may change places. Each readData starts with parseHeader. Values out of range are first
 * consumed and then dropped or replaced by None, which keeps the following fields aligned.
 */
#include "games/xocdia_taixiu/taixiu/TaiXiuMessages.h"

namespace cardhall {
namespace {

TaiXiuPhase readPhase(MessageBuffer& buffer) {
  const int phase = buffer.getInt();
  switch (static_cast<TaiXiuPhase>(phase)) {
    case TaiXiuPhase::Betting:
    case TaiXiuPhase::Result:
    case TaiXiuPhase::NewRoll: return static_cast<TaiXiuPhase>(phase);
    default: return TaiXiuPhase::None;
  }
}

TaiXiuSide readSide(MessageBuffer& buffer) {
  const int side = buffer.getSignedByte();
  // The byte is signed, so 0xFF arrives as -1 and becomes None.
  return side == 0 || side == 1 ? static_cast<TaiXiuSide>(side) : TaiXiuSide::None;
}

// The parameter sets how wide the list's count is on the wire; a wrong width would shift all that
// follows.
template <Count count>
std::vector<int> readDice(MessageBuffer& buffer) {
  std::vector<int> dice = buffer.getList<count>(&MessageBuffer::getSignedByte);
  // Dropping shortens the list: 4, 0, 6 becomes 4, 6, so a reader must not count on three dice.
  std::erase_if(dice, [](int face) { return face < taixiu::kLowestFace || face > taixiu::kHighestFace; });
  return dice;
}

st_TX_ResultDetail readResult(MessageBuffer& buffer) {
  st_TX_ResultDetail result;
  result.turnId = buffer.getInt();
  result.date = buffer.getString();
  result.time = buffer.getString();
  result.dice = readDice<Count::Short>(buffer);
  result.side = readSide(buffer);
  result.bet = buffer.getInt();
  result.refund = buffer.getInt();
  result.result = buffer.getInt();
  return result;
}

}  // namespace

void TX_ReceiveTurn::readData() {
  parseHeader();
  seconds = getInt();
  phase = readPhase(*this);
}

void TX_ReceiveResultDetail::readData() {
  parseHeader();
  result = readResult(*this);
  gold = getGold();
  taiTotal = getGold();
  xiuTotal = getGold();
}

void TX_ReceiveGameInfo::readData() {
  parseHeader();
  info.clear();
  info.turnId = getInt();
  phase = readPhase(*this);
  info.counts = getList(&MessageBuffer::getInt);
  info.totals = getList(&MessageBuffer::getGold);
  info.history = getList(&MessageBuffer::getSignedByte);
  // Values 0 to 4 stay and close up: 3, 7, 1 becomes 3, 1.
  std::erase_if(info.history, [](int value) { return value < 0 || value >= taixiu::kHistoryPictures; });
  info.seconds = getInt();
  info.ownBets = getList(&MessageBuffer::getInt);
  // The only count of these messages that is four bytes wide.
  dice = readDice<Count::Int>(*this);
  hasGold = getBool();
  // The amount is on the wire just when the flag is set. Reading it regardless would eat into
  // isResultPending.
  if (hasGold) gold = getGold();
  isResultPending = getBool();
}

void TX_ReceiveHistoryDetails::readData() {
  parseHeader();
  // The list's count is four bytes wide, but the dice inside each entry keep the short count of
  // readResult.
  history = getList<Count::Int>(readResult);
}

void TX_ReceiveOverview::readData() {
  parseHeader();
  seconds = getInt();
  phase = readPhase(*this);
  side = readSide(*this);
}

}  // namespace cardhall
