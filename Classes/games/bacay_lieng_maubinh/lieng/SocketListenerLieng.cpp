/*
 * Picks the controller's handler for a packet by its command, which is tried first among the
 * commands common to the tables and then among Lieng's own. What neither switch names goes to
 * receiveShared.
 */
#include "games/bacay_lieng_maubinh/lieng/SocketListenerLieng.h"

namespace cardhall {
namespace {

using Controller = LiengController;

}  // namespace

void SocketListenerLieng::onReceived(const CPacket& packet) {
  switch (packet.command<TableCommand>()) {
    // Caught here rather than left to receiveShared, because Lieng's countdown carries a starter
    // after the common fields.
    case TableCommand::UpdateAutoStart:
      return deliver<LiengCmdRUpdateAutoStart>(packet, &Controller::updateLiengAutoStart);
    case TableCommand::ViewInfo: return deliver<LiengCmdRViewInfo>(packet, &Controller::receiveViewInfo);
    case TableCommand::TableInfoReconnect:
      return receiveSnapshot<LiengCmdRInfoTableReconnect>(packet, &Controller::infoTableReconnect);
    // The server's 3100 (LiengCmdRRequestViewInfo) changes nothing here.
    default: break;
  }
  // Reached only when the first switch fell to its default, since each of its named cases returns.
  switch (packet.command<LiengCommand>()) {
    case LiengCommand::StartGame: return deliver<LiengCmdRStartGame>(packet, &Controller::startGame);
    // It carries nothing (CmdReceiveRequestSendCards).
    case LiengCommand::RequestSendCards: return notify(&Controller::requestSendCards);
    case LiengCommand::PlayerAction: return deliver<LiengCmdRPlayerAction>(packet, &Controller::playerAction);
    case LiengCommand::Summary: return deliver<LiengCmdRSummary>(packet, &Controller::sumary);
    case LiengCommand::ResultPoint: return deliver<LiengCmdResultPoint>(packet, &Controller::resultPoint);
    case LiengCommand::ChangeTurn: return deliver<LiengCmdRChangeTurn>(packet, &Controller::changeTurn);
    case LiengCommand::EndCards: return deliver<LiengCmdREndCards>(packet, &Controller::notiEndCards);
    // The remaining common commands end up here, so a new Lieng command needs a case above.
    default: return receiveShared(packet);
  }
}

}  // namespace cardhall
