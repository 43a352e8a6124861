/*
 * Defines the wire format of the table's messages: each readData() takes the fields off the buffer
 * in the order in which they were sent. Reads, skips and their widths must therefore stay as they
 * are, or the fields after them shift. Values are kept as they arrive; range checks, such as those
 * on levels and points, are made in BaCayController.
 */
#include "games/bacay_lieng_maubinh/bacay/BaCayMessages.h"

namespace cardhall {
namespace {

// The message is Mau Binh's, whose hands have that many cards.
constexpr int kReadyCardCount = 13;
constexpr int kHiddenCard = 55;

st_BaCayDeckInfo readDeck(MessageBuffer& in) {
  st_BaCayDeckInfo deck;
  deck.chair = in.getByte();
  deck.isFaceUp = in.getBool();
  // A face-down deck is sent without cards. Reading a list here would swallow the fields that
  // follow, so placeholders fill the hand instead.
  deck.cards = deck.isFaceUp ? in.getList(&MessageBuffer::getByte) : std::vector(kBaCayHandSize, kHiddenCard);
  // The amount is there only after a true flag; otherwise `bet` stays empty, which the controller
  // takes as not having bet.
  if (in.getBool()) deck.bet = in.getGold();
  deck.hasJoinedPot = in.getBool();
  deck.sideBetStatus = in.getByte();
  deck.sideBetLevel = in.getInt();
  return deck;
}

}  // namespace

void BaCaySendReady::putData(const std::vector<int>& cards) {
  putByte(kReadyCardCount);
  putList(cards, &MessageBuffer::putByte);
}

void BaCayCmdRStartGame::readData() {
  parseHeader();
  skip(12);
  playsByChair = getList(&MessageBuffer::getBool);
  betCap = getInt();
}

void BaCayCmdRRequestViewInfo::readData() {
  parseHeader();
  hasData = getBool();
  if (hasData) {
    skipList(1);
    decks = getList<Count::Byte>(readDeck);
  }
  // Pot, seconds and phase follow even when there is no table data, so they are read outside the
  // condition.
  pot = getInt();
  seconds = getInt();
  phase = getByte();
}

void BaCayReceiveInviteBetExtra::readData() {
  parseHeader();
  level = getInt();
  chair = getByte();
}

void BaCayReceivePlayerShowCard::readData() {
  parseHeader();
  chair = getByte();
  cards = getList(&MessageBuffer::getByte);
}

void BaCayReceiveJoinChicken::readData() {
  parseHeader();
  chair = getByte();
  pot = getGold();
}

void BaCayReceivePlayerBet::readData() {
  parseHeader();
  // The amount comes before the chair here, the other way round from BaCayReceiveJoinChicken.
  amount = getGold();
  chair = getByte();
}

void BaCayReceivePlayerCard::readData() {
  parseHeader();
  cards = getList(&MessageBuffer::getByte);
  seconds = getInt();
}

void BaCayReceiveBetStart::readData() {
  parseHeader();
  seconds = getInt();
}

void BaCayReceiveUpdatePlayerData::readData() {
  parseHeader();
  chair = getByte();
  gold = getGold();
}

void BaCayReceiveResponseBetExtra::readData() {
  parseHeader();
  chair = getByte();
  isAccepted = getBool();
  // The level follows only an acceptance, as one flag: false is level 0, true is level 1.
  if (isAccepted) level = getBool() ? 1 : 0;
}

void BaCayReceiveBetExtraResult::readData() {
  parseHeader();
  results = getList<Count::Byte>([this] {
    // Braces guarantee evaluation from left to right, so the members are read in wire order;
    // function arguments would not promise that.
    return BaCaySideBetResult{.chair = getInt(), .stake = getInt(), .opponentWon = getBool(), .multiplier = getByte()};
  });
}

void BaCayReceiveRoomInfo::readData() {
  parseHeader();
  info.limits.largest = getInt();
  info.limits.smallest = getInt();
  info.limits.cap = getInt();
  info.potStake = getInt();
  info.dealer = getByte();
  info.feePercent = getByte();
  // Read as signed: the byte 0xFF means -1, not 255.
  info.limits.capDivisor = getSignedByte();
  skip(1);
  info.sideBetLevels = getList<Count::Byte>(&MessageBuffer::getGold);
}

void BaCayReceiveThiChuongResult::readData() {
  parseHeader();
  winner = getByte();
  draws = getList<Count::Byte>([this] { return Draw{.chair = getByte(), .card = getByte()}; });
  playsByChair = getList(&MessageBuffer::getBool);
}

void BaCayReceiveChangeDealer::readData() {
  parseHeader();
  chair = getByte();
}

void BaCayNotifyGameResult::readData() {
  parseHeader();
  potWinner = getByte();
  pot = getGold();
  dealer = getByte();
  dealerChange = getGold();
  dealerMark = getByte();
  dealerPoints = getInt();
  skip(1);
  players = getList<Count::Byte>([this] {
    return st_BaCayGameResult{
        .chair = getByte(), .won = getBool(), .bet = getGold(), .points = getInt(), .multiplier = getByte()};
  });
}

void BaCayReceiveBetError::readData() {
  parseHeader();
  skip(1);
  // A value without a name passes through the cast; notiBetError() then shows no message.
  error = static_cast<Error>(getByte());
}

void BaCayCmdRInfoTableReconnect::readData() {
  parseHeader();
  seatStatuses = getList(&MessageBuffer::getByte);
  players = readPlayers(*this);
  skip(1);
  bet = getGold();
  tableNumber = getInt();
  game = static_cast<Game>(getByte());
  skip(3);
  ownChair = getByte();
  dealer = getByte();
  phase = getByte();
  seconds = getInt();
  pot = getGold();
  decks = getList<Count::Byte>(readDeck);
  // Sent apart from the decks, since a face-down deck carries no cards.
  ownCards = getList(&MessageBuffer::getByte);
  sideBetLevels = getList<Count::Byte>(&MessageBuffer::getGold);
}

}  // namespace cardhall
