/*
 * Chooses by a packet's command number which message struct reads it and which `BinhController`
 * method gets the result. Commands not listed here fall through to the handling shared by the
 * betting tables. A new Mau Binh message needs both a value in `MBCommand` and a case here.
 */
#include "games/bacay_lieng_maubinh/maubinh/SocketListenerMB.h"

namespace cardhall {

void SocketListenerMB::onReceived(const CPacket& packet) {
  switch (packet.command<MBCommand>()) {
    case MBCommand::StartGame: return deliver<MBCmdRStartGame>(packet, &BinhController::startGame);
    case MBCommand::Ready: return deliver<MBCmdRReady>(packet, &BinhController::ready);
    // `MBCmdRUnReady` is an alias of `MBCmdRReady`, so both packets are read alike, and only the
    // command number tells a declaration from its withdrawal.
    case MBCommand::UnReady: return deliver<MBCmdRUnReady>(packet, &BinhController::unready);
    // It carries nothing (CmdReceiveRequestSendCards).
    case MBCommand::RequestSendCards: return notify(&BinhController::requestSendCards);
    case MBCommand::CompareChi: return deliver<MBCmdRCompareChi>(packet, &BinhController::compareChi);
    case MBCommand::XapBai: return deliver<MBCmdRXapBai>(packet, &BinhController::xapbai);
    case MBCommand::Summary: return deliver<MBCmdRSummary>(packet, &BinhController::sumary);
    case MBCommand::SoBai: return deliver<MBCmdRSoBai>(packet, &BinhController::sobai);
    case MBCommand::ShowChiIndex: return deliver<MBCmdRShowChiIndex>(packet, &BinhController::showChiIndex);
    case MBCommand::EndCards: return deliver<MBCmdREndCards>(packet, &BinhController::notiEndCards);
    case MBCommand::ViewInfo: return deliver<MBCmdRViewInfo>(packet, &BinhController::receiveViewInfo);
    // The snapshot goes through `receiveSnapshot`, not `deliver` as the other messages do.
    case MBCommand::InfoTableReconnect:
      return receiveSnapshot<MBCmdRInfoTableReconnect>(packet, &BinhController::infoTableReconnect);
    // The server's 3100 (MBCmdRRequestViewInfo) changes nothing here.
    default: return receiveShared(packet);
  }
}

}  // namespace cardhall
