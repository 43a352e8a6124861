/*
 * Keeps the state of the table between the server and the view. Messages come in from the
 * listener, door ids and most chairs are checked here, and the view is then told what changed. The
 * player's requests go out through ask, and the matching answer releases them through hear; both
 * make the view redraw what is still awaited. The room settings in info_ are shared by most of
 * this: setRoomInfo replaces them whole, and setDealer keeps their dealer chair either valid or
 * kNoSeat.
 */
#include "games/xocdia_taixiu/xocdia/XocDiaController.h"

#include <random>

#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "games/xocdia_taixiu/xocdia/view/XocDiaGameView.h"
#include "ui/chat/ChatSprites.h"

namespace cardhall {
namespace {

constexpr BettingRules kRules{.chairCount = 9, .watchesFromCountdown = false, .hasOwnerMark = false};

constexpr char kTryOutChat[] = "Tetsdf sdfs df";

// Gives a code without a case of its own a readable form: code 7 becomes "notiRegisterFail 7".
// Refused bets use it as well as refused registrations.
template <class Code>
std::string unknownRefusal(Code code) {
  return "notiRegisterFail " + std::to_string(static_cast<int>(code));
}

}  // namespace

XocDiaController::XocDiaController(XocDiaGameView& view) : BettingController(view, kRules), view_(view) {}

void XocDiaController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  BettingController::joinRoomSuccess(join);
  view_.showAwaited();
  // Each join makes the list anew and goes back to its start, so nextStep seats the first made-up
  // player again.
  testJoins_ = makeTryOutJoins();
  testStep_ = 0;
}

void XocDiaController::nextStep() {
  // With three joins in the list, the first three calls seat one player each, and from the fourth
  // on the code below runs.
  if (testStep_ < testJoins_.size()) return notiUserJoinRoom(testJoins_[testStep_++]);
  std::vector<int> seated;
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    if (seating_.hasPlayer(chair)) seated.push_back(chair);
  }
  // With nobody seated, pick would be asked for the range 0 to -1, which uniform_int_distribution
  // does not allow.
  if (seated.empty()) return;
  std::mt19937 random(std::random_device{}());
  const auto pick = [&](int count) { return std::uniform_int_distribution(0, count - 1)(random); };
  CmdReceiveChatMessage chat;
  chat.seat = seated[pick(static_cast<int>(seated.size()))];
  chat.text = kTryOutChat;
  receiveMessage(chat);
  CmdReceiveEmoticon emoticon;
  emoticon.seat = chat.seat;
  emoticon.emoticon = pick(EmoticonSpr::kCount);
  receiveEmotion(emoticon);
}

void XocDiaController::infoTableReconnect(const XocDiaCmdRInfoTableReconnect& table) {
  using Table = XocDiaCmdRInfoTableReconnect;
  enterTable(table.bet, table.tableNumber);
  seatEveryone(table.ownChair, table.seatStatuses, table.players);
  // This message has no flag for a dealer, so the chair decides: a number outside the table means
  // that there is none.
  setDealer(seating_.validChair(table.dealerChair), table.dealerChair);
  setGameState(table.phase == Table::Phase::Running ? GameState::Playing : GameState::TooFewPlayers);

  view_.startCountdown(table.seconds);
  // The id of TwoAndTwo, 4, takes no bets and is skipped like any unknown id.
  for (const Table::Door& entry : table.doors) {
    const auto door = st_XocDiaSlotInfo::toBettingDoor(entry.id);
    if (!door) continue;
    view_.setGoldOnSlot(*door, entry.total);
    view_.setBetOnSlot(*door, entry.ownBet);
  }
  if (table.step == Table::Step::Betting) view_.betStart(table.seconds);
  if (table.step == Table::Step::Selling) view_.notiBanCaiStart(table.seconds);
  // The game is closed only after the doors have been filled in from the message.
  if (table.phase == Table::Phase::Ended) endGame();
  view_.showAwaited();
}

void XocDiaController::receiveViewInfo(const XocDiaCmdRRequestViewInfo& game) {
  // Without a game the message ends at this flag, and its other fields hold only their defaults.
  if (!game.hasGame) return;
  view_.startCountdown(game.seconds);
  // The two lists run in parallel: the total at an index belongs to the door at the same index.
  for (int index = 0; index < std::ssize(game.doors); ++index) {
    const auto door = st_XocDiaSlotInfo::toBettingDoor(game.doors[index]);
    if (door) view_.setGoldOnSlot(*door, entryFor(game.totals, index));
  }
}

void XocDiaController::setRoomInfo(const XocDiaReceiveRoomInfo& room) {
  std::vector<XocDiaDoor> history;
  for (const int id : room.history) {
    // Only ids 0 to 4 are ways for the coins to fall. A history of 0, 5, 4 becomes FourRed,
    // TwoAndTwo, because 5 is the group Even.
    if (const auto result = st_XocDiaSlotInfo::toResult(id)) history.push_back(*result);
  }
  view_.setHistory(history);

  info_ = room.info;
  view_.updateRoomInfo(info_);
  // The copy above brought in the dealer chair as the server sent it. This call checks it and
  // updates the host icon.
  setDealer(room.info.hasDealer, room.info.dealerChair);
}

void XocDiaController::userExitRoom(const CmdReceiveUserExitRoom& exit) {
  if (!seating_.validChair(exit.seat)) return;
  // Whoever takes the chair next is not the dealer for that.
  if (exit.seat == info_.dealerChair) info_.dealerChair = kNoSeat;
  BettingController::userExitRoom(exit);
  // Counted after the base class has handled the exit, so that the number is of those who remain.
  if (seating_.countSeated() < kLeastPlayers) view_.clearTable();
}

void XocDiaController::updatePlayerData(const XocDiaReceiveUpdatePlayerData& player) {
  view_.setGold(player.chair, player.gold);
}

// Says only that the request was accepted. Who deals is set by startGame, setRoomInfo or
// infoTableReconnect.
void XocDiaController::notiRegisterSuccess() {
  hear({XocDiaCommand::RegisterHost});
  view_.setBtnRegsiterHostStt(XocDiaDealerOffer::None);
}

void XocDiaController::notiUnregisterSuccess() {
  hear({XocDiaCommand::UnregisterHost});
  view_.setBtnRegsiterHostStt(XocDiaDealerOffer::None);
}

void XocDiaController::notiRegisterFail(const XocDiaReceiveRegisterFail& refusal) {
  using Code = XocDiaReceiveRegisterFail::Code;
  hear({XocDiaCommand::RegisterHost});
  switch (refusal.code) {
    case Code::TooLittleGold:
      // The amount comes from the last room info, not from the refusal; until one has arrived it
      // is 0.
      return view_.showRefusal(ConfigLoader::CFS("t_m20") + StringUtil::formatMoneyNumber(info_.minDealerGold));
    case Code::Taken: return view_.showRefusal(ConfigLoader::CFS("t_m21"));
    default: return view_.showRefusal(unknownRefusal(refusal.code));
  }
}

void XocDiaController::startGame(const XocDiaReceiveGameStart& start) {
  beginGame(start.playsByChair);
  // Compared before setDealer overwrites the old chair. A dealer who stays on chair 3 is not
  // announced again, but a change from 3 to 5 is. The hasPlayer test keeps getPlayer away from an
  // empty chair.
  if (start.dealerChair != info_.dealerChair && seating_.hasPlayer(start.dealerChair)) {
    view_.announceDealer(seating_.getPlayer(start.dealerChair).name);
  }
  setDealer(start.hasDealer, start.dealerChair);
  // A negative time counts as none: -2 becomes 0.
  view_.startGame(std::max(start.seconds, 0));
}

// A message that names no chair of this table says nothing of its doors either.
void XocDiaController::notiPlayerBet(const XocDiaReceiveBet& bet) {
  // Every bet is told to the whole table; only the player's own answers the player's.
  if (seating_.isOwn(bet.chair)) hear({XocDiaCommand::Bet});
  // The player's own request is released before this check, so an answer with an unknown door does
  // not leave it waiting.
  const auto door = st_XocDiaSlotInfo::toBettingDoor(bet.door);
  if (door && seating_.validChair(bet.chair))
    view_.notiPlayerBet(bet.chair, *door, bet.chip, bet.playerTotal, bet.doorTotal);
}

// A refusal does not say which of the two it refuses.
void XocDiaController::notiBetFail(const XocDiaReceiveBetFail& refusal) {
  using Code = XocDiaReceiveBetFail::Code;
  hear({XocDiaCommand::Bet, XocDiaCommand::ReBet});
  switch (refusal.code) {
    case Code::NotNow: return view_.showRefusal(ConfigLoader::CFS("t_m8"));
    case Code::OverLimit: return view_.showRefusal(ConfigLoader::CFS("t_m22"));
    // Nothing is shown, but the requests have already been released above.
    case Code::Unspoken: return;
    case Code::TooLittleGold: return view_.showRefusal(ConfigLoader::CFS("t_m2"));
    default: return view_.showRefusal(unknownRefusal(refusal.code));
  }
}

void XocDiaController::notiPlayerReBet(const XocDiaReceiveReBet& reBet) {
  if (seating_.isOwn(reBet.chair)) hear({XocDiaCommand::ReBet});
  if (!seating_.validChair(reBet.chair)) return;
  // Holds only the doors that the message names. If a door is named twice, the later total stands.
  std::map<XocDiaDoor, Gold> totals;
  for (const auto& entry : reBet.doors) {
    if (const auto door = st_XocDiaSlotInfo::toBettingDoor(entry.id)) totals[*door] = entry.total;
  }
  view_.notiPlayerReBet(reBet.chair, reBet.goldChange, totals);
}

void XocDiaController::notiBanCaiStart(const XocDiaReceiveBanCaiStart& selling) {
  view_.notiBanCaiStart(selling.seconds);
}

// Only the dealer sells, and covers.
void XocDiaController::notiBanCua(const XocDiaReceiveBanCua& sale) {
  hear({XocDiaCommand::BanCua});
  if (const auto door = st_XocDiaSlotInfo::toBettingDoor(sale.door)) view_.notiBanCua(*door);
}

void XocDiaController::notiCaiCan() {
  hear({XocDiaCommand::CaiCan});
  view_.caiCan();
}

void XocDiaController::notiTraTienTaiCua(const XocDiaReceiveTraLaiTienTaiCua& refund) {
  const auto door = st_XocDiaSlotInfo::toBettingDoor(refund.door);
  if (door) view_.notiTraTienTaiCua(*door, refund.doorTotal, refund.refunds);
}

void XocDiaController::notiGameResult(const XocDiaNotifyGameResult& result) {
  // Uses toResult, not toBettingDoor: TwoAndTwo (4) is a valid outcome here, while Even (5) and
  // Odd (6) are not.
  if (const auto door = st_XocDiaSlotInfo::toResult(result.door)) view_.showResult(*door, result.settlement);
}

void XocDiaController::sendRegisterHost() { ask(XocDiaSendRegisterHost()); }

void XocDiaController::sendUnregisterHost() { ask(XocDiaSendUnregisterHost()); }

// On a phone a door is easily tapped twice, and a second request would be a second bet.
void XocDiaController::sendBet(XocDiaDoor door, int chip) { ask(XocDiaSendBet(door, chip)); }

void XocDiaController::sendReBet() { ask(XocDiaSendReBet()); }

void XocDiaController::sendBanCua(XocDiaDoor door) { ask(XocDiaSendBanCua(door)); }

void XocDiaController::sendCaiCan() { ask(XocDiaSendCaiCan()); }

void XocDiaController::ask(const CPacket& request) {
  // When sendOnce reports that nothing went out, the awaited state is unchanged and needs no
  // redraw.
  if (sendOnce(request)) view_.showAwaited();
}

// Marks all the commands as answered before the single redraw, so the view does not show one
// released and the other still waiting.
void XocDiaController::hear(std::initializer_list<XocDiaCommand> commands) {
  for (const XocDiaCommand command : commands) answered(command);
  view_.showAwaited();
}

// The flag is stored as given, but a chair outside the table becomes kNoSeat, so later comparisons
// with dealerChair never meet a stray number.
void XocDiaController::setDealer(bool hasDealer, int chair) {
  info_.hasDealer = hasDealer;
  info_.dealerChair = seating_.validChair(chair) ? chair : kNoSeat;
  view_.updateHostIcon();
}

}  // namespace cardhall
