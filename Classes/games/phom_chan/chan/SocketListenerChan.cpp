/*
 * Each packet is put to two switches, one for the commands that tables share and one for Chan's
 * own. A matching case names the record to read and the controller method that gets it, or just
 * the method when nothing of the message is read. Commands without a case are dropped by the
 * defaults.
 */
#include "games/phom_chan/chan/SocketListenerChan.h"

namespace cardhall {
namespace {

using Controller = ChanControllers;

}  // namespace

// Both switches see the packet and neither reports a match, so a number with a case in both would
// be handled twice.
void SocketListenerChan::onReceived(const CPacket& packet) {
  receiveTableCommand(packet);
  receiveGameCommand(packet);
}

void SocketListenerChan::receiveTableCommand(const CPacket& packet) {
  using enum TableCommand;
  switch (packet.command<TableCommand>()) {
    case JoinRoomSuccess:
      // A second one reseats the open table.
      openTable();
      // The table is opened first, since the join goes to that table's controller.
      return deliver<CmdReceiveJoinRoomSuccess>(packet, &Controller::joinRoomSuccess);
    case NewUserJoin: return deliver<CmdReceiveNewUserJoin>(packet, &Controller::newUserJoinRoom);
    // The padded record is what is read, while userExitRoom takes a CmdReceiveUserExitRoom, so the
    // one has to convert to the other.
    case UserExitRoom: return deliver<PaddedCmdReceiveUserExitRoom>(packet, &Controller::userExitRoom);
    case KickFromRoom: return deliver<CmdReceiveKickFromRoom>(packet, &Controller::kickFromRoom);
    case UpdateOwnerRoom: return deliver<CmdReceiveUpdateOwnerRoom>(packet, &Controller::updateOwnerRoom);
    case GameStart: return deliver<CmdReceiveChanNotifyGameStart>(packet, &Controller::notifyGameStart);
    // Nothing of the end (CmdReceiveChanNotifyGameEnd) is read.
    case GameEnd: return notify(&Controller::notifyEndGame);
    default: return;
  }
}

void SocketListenerChan::receiveGameCommand(const CPacket& packet) {
  using enum ChanCommand;
  switch (packet.command<ChanCommand>()) {
    case GetCard: return deliver<CmdReceiveChanGetCard>(packet, &Controller::notifyGet);
    case ThrowCard: return deliver<CmdReceiveChanThrowCard>(packet, &Controller::notifyThrow);
    case UpdateMyCard: return deliver<CmdReceiveChanNotifyUpdateMyCard>(packet, &Controller::notifyUpdateMyCard);
    case ChangeTurn: return deliver<CmdReceiveChanNotifyChangeTurn>(packet, &Controller::notifyChangeTurn);
    case NotifyU: return deliver<CmdReceiveChanNotifyU>(packet, &Controller::notifyU);
    case NewViewTakeChair: return deliver<CmdReceiveChanNewViewTakeChair>(packet, &Controller::newViewerTakeChair);
    case UpdateMatch: return deliver<CmdReceiveChanUpdateMatch>(packet, &Controller::updateMatch);
    case BocCai: return deliver<CmdReceiveChanBocCai>(packet, &Controller::notifyBocCai);
    case BocLoc: return deliver<CmdReceiveChanBocLoc>(packet, &Controller::notifyBocLoc);
    // It carries nothing (CmdReceiveChanNotifyHoa).
    case NotifyHoa: return notify(&Controller::notifyHoa);
    // A chiu (CmdReceiveChanChiu) shows in the turn and the plays that follow it.
    case Chiu:
    // BoChiu and Duoi end here too, as do the shared commands that the other switch handles.
    default: return;
  }
}

}  // namespace cardhall
