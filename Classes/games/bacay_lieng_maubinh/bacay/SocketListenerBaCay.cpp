/*
 * Sorts each packet by its number and hands it to the controller as a typed record. Until a join
 * or a snapshot gives the player a seat, the game's own packets wait in a queue and the rest are
 * dropped. The packet that brings the seat empties the queue: after a join it is replayed without
 * the packets that move gold, and before a snapshot just the room's settings are. From then on
 * packets go straight through, tried against the table's commands, then this game's, then the
 * shared ones.
 */
#include "games/bacay_lieng_maubinh/bacay/SocketListenerBaCay.h"

namespace cardhall {
namespace {

constexpr int kFirstOwnCommand = 3300;
constexpr int kLastOwnCommand = 3399;
// Far more than a whole game sends.
constexpr std::size_t kMostHeldBack = 256;

using Controller = BaCayController;

// What a seat's gold already counts by the time the player has a seat.
bool movesGold(BaCayCommand command) {
  // A bet of 500 held back and replayed after a join would be taken from gold that is already 500
  // lower.
  switch (command) {
    case BaCayCommand::JoinChicken:
    case BaCayCommand::Bet:
    case BaCayCommand::UpdatePlayerData:
    case BaCayCommand::ResponseBetExtra:
    case BaCayCommand::BetExtraResult:
    case BaCayCommand::GameResult: return true;
    default: return false;
  }
}

}  // namespace

void SocketListenerBaCay::onReceived(const CPacket& packet) {
  const bool isSnapshot = packet.command<TableCommand>() == TableCommand::TableInfoReconnect;
  // Set before the check below, so that the packet which brings the seat is itself dispatched and
  // not queued.
  if (isSnapshot || packet.command<TableCommand>() == TableCommand::JoinRoomSuccess) hasBeenSeated_ = true;
  if (!hasBeenSeated_) return holdBack(packet);

  // Emptied before anything is dispatched, so the queue is replayed once; for later packets it is
  // empty and the loops do nothing.
  const std::deque<CPacket> held = std::exchange(early_, {});
  if (isSnapshot) {
    // A snapshot tells all that has happened but the room's settings, which go first, so that it has the last word.
    reopenTable();
    for (const CPacket& each : held) {
      if (each.command<BaCayCommand>() == BaCayCommand::RoomInfo) dispatch(each);
    }
    return dispatch(packet);
  }
  // The join goes first, since the replayed packets need the seats it brings.
  dispatch(packet);
  // The seat brings everyone's gold as it is now, the money held back included.
  for (const CPacket& each : held) {
    if (!movesGold(each.command<BaCayCommand>())) dispatch(each);
  }
}

void SocketListenerBaCay::holdBack(const CPacket& packet) {
  if (packet.commandId < kFirstOwnCommand || packet.commandId > kLastOwnCommand) return;
  // With 256 waiting, the oldest gives way, so the newest are the ones kept.
  if (early_.size() == kMostHeldBack) early_.pop_front();
  early_.push_back(packet);
}

void SocketListenerBaCay::dispatch(const CPacket& packet) {
  switch (packet.command<TableCommand>()) {
    case TableCommand::GameStart: return deliver<BaCayCmdRStartGame>(packet, &Controller::startGame);
    case TableCommand::ViewInfo: return deliver<BaCayCmdRRequestViewInfo>(packet, &Controller::receiveViewInfo);
    case TableCommand::TableInfoReconnect:
      return receiveSnapshot<BaCayCmdRInfoTableReconnect>(packet, &Controller::infoTableReconnect);
    // The dealer has the say here, not an owner.
    case TableCommand::UpdateOwnerRoom: return;
    default: return dispatchOwn(packet);
  }
}

void SocketListenerBaCay::dispatchOwn(const CPacket& packet) {
  switch (packet.command<BaCayCommand>()) {
    case BaCayCommand::InviteBetExtra:
      return deliver<BaCayReceiveInviteBetExtra>(packet, &Controller::notiInviteBetExtra);
    case BaCayCommand::ShowCard: return deliver<BaCayReceivePlayerShowCard>(packet, &Controller::notiPlayerShowCard);
    case BaCayCommand::JoinChicken: return deliver<BaCayReceiveJoinChicken>(packet, &Controller::notiPlayerJoinChicken);
    case BaCayCommand::Bet: return deliver<BaCayReceivePlayerBet>(packet, &Controller::notiPlayerBet);
    case BaCayCommand::PlayerCard: return deliver<BaCayReceivePlayerCard>(packet, &Controller::receiveCard);
    case BaCayCommand::BetStart: return deliver<BaCayReceiveBetStart>(packet, &Controller::betStart);
    case BaCayCommand::UpdatePlayerData:
      return deliver<BaCayReceiveUpdatePlayerData>(packet, &Controller::updatePlayerData);
    case BaCayCommand::ResponseBetExtra:
      return deliver<BaCayReceiveResponseBetExtra>(packet, &Controller::notiResponeBetExtra);
    case BaCayCommand::BetExtraResult:
      return deliver<BaCayReceiveBetExtraResult>(packet, &Controller::notiBetExtraResult);
    case BaCayCommand::RoomInfo: return deliver<BaCayReceiveRoomInfo>(packet, &Controller::setRoomInfo);
    case BaCayCommand::ThiChuongResult: return deliver<BaCayReceiveThiChuongResult>(packet, &Controller::thiChuong);
    case BaCayCommand::ChangeDealer: return deliver<BaCayReceiveChangeDealer>(packet, &Controller::changeDealer);
    case BaCayCommand::GameResult: return deliver<BaCayNotifyGameResult>(packet, &Controller::notiGameResult);
    case BaCayCommand::BetError: return deliver<BaCayReceiveBetError>(packet, &Controller::notiBetError);
    // Last in the chain: whatever neither switch knows goes to the base class.
    default: return receiveShared(packet);
  }
}

}  // namespace cardhall
