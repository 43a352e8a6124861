/*
 * Sorts each incoming packet by its command number and passes it to the controller. The game's own
 * commands are tried first, then the table commands that this game reads in a layout of its own,
 * and what is left goes to the shared betting listener. A packet with a body is paired with the
 * struct that parses it and the controller method that takes the result, while one without a body
 * only triggers a method.
 */
#include "games/xocdia_taixiu/xocdia/SocketListenerXocDia.h"

#include "games/xocdia_taixiu/xocdia/XocDiaMessages.h"

namespace cardhall {

void SocketListenerXocDia::onReceived(const CPacket& packet) {
  using Command = XocDiaCommand;
  using Controller = XocDiaController;
  // The number is read as a XocDiaCommand here and, if no case matches, read again as a
  // TableCommand, so a number with a case here never gets to the later stages.
  switch (packet.command<Command>()) {
    case Command::RoomInfo: return deliver<XocDiaReceiveRoomInfo>(packet, &Controller::setRoomInfo);
    // These two carry nothing (XocDiaReceiveRegisterSuccess, XocDiaReceiveUnregisterSuccess).
    case Command::RegisterHost: return notify(&Controller::notiRegisterSuccess);
    case Command::UnregisterHost: return notify(&Controller::notiUnregisterSuccess);
    case Command::RegisterFail: return deliver<XocDiaReceiveRegisterFail>(packet, &Controller::notiRegisterFail);
    case Command::Bet: return deliver<XocDiaReceiveBet>(packet, &Controller::notiPlayerBet);
    case Command::BetFail: return deliver<XocDiaReceiveBetFail>(packet, &Controller::notiBetFail);
    case Command::ReBet: return deliver<XocDiaReceiveReBet>(packet, &Controller::notiPlayerReBet);
    case Command::BanCaiStart: return deliver<XocDiaReceiveBanCaiStart>(packet, &Controller::notiBanCaiStart);
    case Command::BanCua: return deliver<XocDiaReceiveBanCua>(packet, &Controller::notiBanCua);
    // It carries nothing (XocDiaReceiveCaiCan).
    case Command::CaiCan: return notify(&Controller::notiCaiCan);
    case Command::TraLaiTienTaiCua:
      return deliver<XocDiaReceiveTraLaiTienTaiCua>(packet, &Controller::notiTraTienTaiCua);
    case Command::GameResult: return deliver<XocDiaNotifyGameResult>(packet, &Controller::notiGameResult);
    case Command::UpdatePlayerData:
      return deliver<XocDiaReceiveUpdatePlayerData>(packet, &Controller::updatePlayerData);
    default: return receiveTableCommand(packet);
  }
}

void SocketListenerXocDia::receiveTableCommand(const CPacket& packet) {
  switch (packet.command<TableCommand>()) {
    case TableCommand::GameStart: return deliver<XocDiaReceiveGameStart>(packet, &XocDiaController::startGame);
    case TableCommand::ViewInfo: return deliver<XocDiaCmdRRequestViewInfo>(packet, &XocDiaController::receiveViewInfo);
    case TableCommand::TableInfoReconnect:
      return receiveSnapshot<XocDiaCmdRInfoTableReconnect>(packet, &XocDiaController::infoTableReconnect);
    // A command with a case above no longer reaches the shared handling.
    default: return receiveShared(packet);
  }
}

}  // namespace cardhall
