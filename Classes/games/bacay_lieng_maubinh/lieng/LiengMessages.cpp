/*
 * Reads each message's fields off the packet in the order in which they lie there. Every read or
 * skip moves the position on, so the order and width of these calls are the format itself: one
 * changed line shifts all that follows it. The values are stored unchecked.
 */
#include "games/bacay_lieng_maubinh/lieng/LiengMessages.h"

namespace cardhall {
namespace {

LiengCardLogic readCard(MessageBuffer& in) {
  LiengCardLogic card;
  card.id = in.getInt();
  card.value = in.getInt();
  card.chat = in.getInt();
  return card;
}

std::vector<LiengCardLogic> readCards(MessageBuffer& in) { return in.getList(readCard); }

// In the snapshots, where three zeros stand for a card face down.
LiengHand readHand(MessageBuffer& in) {
  LiengHand hand;
  for (const LiengCardLogic& card : readCards(in)) {
    // A blank keeps its place as an empty entry, so one known card and two blanks still make a
    // hand of three.
    hand.push_back(card.isBlank() ? std::nullopt : std::optional(card));
  }
  return hand;
}

}  // namespace

void LiengCmdRUpdateAutoStart::readData() {
  // The base class reads its own fields first, which leaves the position at the starter.
  CmdReceiveUpdateAutoStart::readData();
  starter = getInt();
}

void LiengCmdRStartGame::readData() {
  parseHeader();
  cards = readCards(*this);
  ante = getGold();
  // Without this the length of the list below would be read from bytes that belong to another
  // field.
  skip(8);
  playsByChair = getList(&MessageBuffer::getBool);
}

void LiengCmdRPlayerAction::readData() {
  parseHeader();
  chair = getInt();
  action = getInt();
  amount = getGold();
}

void LiengCmdRSummary::readData() {
  parseHeader();
  money = getList(&MessageBuffer::getGold);
}

void LiengCmdResultPoint::readData() {
  parseHeader();
  winner = getInt();
  // Braces evaluate from left to right, so the chair is read before the point; as arguments of a
  // function call the two reads would have no fixed order.
  for (const auto& [chair, point] : getList([this] { return std::pair{getInt(), getInt()}; })) {
    // This needs the winner read above.
    results.try_emplace(chair, LiengResult{.isWinner = chair == winner, .point = point});
  }
}

void LiengCmdRChangeTurn::readData() {
  parseHeader();
  chair = getInt();
  seconds = getInt();
  const std::vector<int> flags = getList(&MessageBuffer::getInt);
  // Only 1 switches a button on: flags of 1, 0, 1 give Fold and RaiseTwenty, and Call stays off.
  for (std::size_t index = 0; index < std::min(flags.size(), buttons.size()); ++index)
    buttons[index] = flags[index] == 1;
}

void LiengCmdREndCards::readData() {
  parseHeader();
  for (auto& [chair, cards] : getList([this] { return std::pair{getInt(), readCards(*this)}; })) {
    // When a chair is listed twice, its first hand stays.
    hands.try_emplace(chair, std::move(cards));
  }
}

void LiengCmdRViewInfo::readData() {
  parseHeader();
  tableState = getByte();
  skip(4);
  shown = getList(&MessageBuffer::getBool);
  actions = getList(&MessageBuffer::getInt);
  bets = getList(&MessageBuffer::getGold);
  pot = getGold();
  winner = getInt();
  hands = getList(readHand);
}

void LiengCmdRInfoTableReconnect::readData() {
  parseHeader();
  seatStatuses = getList(&MessageBuffer::getByte);
  actions = getList(&MessageBuffer::getInt);
  players = readPlayers(*this);
  skip(1);
  bet = getGold();
  tableNumber = getInt();
  tableState = getByte();
  skip(1);
  ownerChair = getByte();
  skip(1);
  ownChair = getByte();
  // A list that is not kept, but must be passed to reach the hands.
  skipList(1);
  hands = getList(readHand);
  bets = getList(&MessageBuffer::getGold);
  pot = getGold();
}

}  // namespace cardhall
