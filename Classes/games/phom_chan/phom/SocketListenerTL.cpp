/*
 * Hands each packet of a Phom table to a method of TalaController, read as the message type that
 * its command calls for. onReceived passes the packet through two switches, one for the table's
 * commands and one for the game's own, and a command without a case changes nothing. Joining and
 * returning need a step of their own: the table is opened or reopened before the controller is
 * given the packet.
 */
#include "games/phom_chan/phom/SocketListenerTL.h"

namespace cardhall {
namespace {

using Controller = TalaController;

}  // namespace

// The command is one number that each switch reads as its own enum, so a number with a case in
// both would be handled twice.
void SocketListenerTL::onReceived(const CPacket& packet) {
  receiveTableCommand(packet);
  receiveGameCommand(packet);
}

void SocketListenerTL::receiveTableCommand(const CPacket& packet) {
  using enum TableCommand;
  switch (packet.command<TableCommand>()) {
    case JoinRoomSuccess: return receiveJoin(packet);
    case TableInfoReconnect: return receiveSnapshot(packet);
    case ChatMessage: return deliver<CmdReceiveChatMessage>(packet, &Controller::receiveMessage);
    case Emoticon: return deliver<CmdReceiveEmoticon>(packet, &Controller::receiveEmotion);
    case NewUserJoin: return deliver<CmdReceiveNewUserJoin>(packet, &Controller::newUserJoin);
    case UserExitRoom: return deliver<PaddedCmdReceiveUserExitRoom>(packet, &Controller::userExitRoom);
    case KickFromRoom: return deliver<CmdReceiveKickFromRoom>(packet, &Controller::kickFromRoom);
    case UpdateOwnerRoom: return deliver<CmdReceiveUpdateOwnerRoom>(packet, &Controller::updateOwnerRoom);
    case UpdateAutoStart: return deliver<MeldingCmdReceiveUpdateAutoStart>(packet, &Controller::updateAutoStart);
    // The command is one of the table's, but the layout is Phom's own, as with the view info and
    // the reconnect, so these are read with the types of PhomMessages.h.
    case GameStart: return deliver<TalaCmdReceiveNotifyGameStart>(packet, &Controller::notifyGameStart);
    // Nothing of the end (CmdReceiveNotifyGameEnd) is read.
    case GameEnd: return notify(&Controller::notifyGameEnd);
    case ViewInfo: return deliver<TalaCmdReceiveViewInfo>(packet, &Controller::notifyViewInfo);
    default: return;
  }
}

void SocketListenerTL::receiveGameCommand(const CPacket& packet) {
  using enum PhomCommand;
  switch (packet.command<PhomCommand>()) {
    case GetCard: return deliver<TalaCmdReceiveGetCard>(packet, &Controller::getCard);
    case ThrowCard: return deliver<TalaCmdReceiveThrowCard>(packet, &Controller::playerThrowCard);
    case ShowPhom: return deliver<TalaCmdReceiveShowPhom>(packet, &Controller::notifyShowPhom);
    case TaiLuot: return deliver<TalaCmdReceiveChair>(packet, &Controller::taiLuot);
    case SpendCard: return deliver<TalaCmdReceiveSpendCard>(packet, &Controller::notifySpendCard);
    case UpdateMyCard: return deliver<TalaCmdReceiveUpdateMyCard>(packet, &Controller::notifyUpdateMyCard);
    case ChangeTurn: return deliver<TalaCmdReceiveChangeTurn>(packet, &Controller::notifyChangeTurn);
    case RequestShowPhom: return deliver<TalaCmdReceiveRequestShowPhom>(packet, &Controller::requestShowPhom);
    // 3027 and 3635 share one layout and one handler, so a change to either case here reaches
    // both.
    case RequestSpendCard:
    case RequestThrowAndSpendCard:
      return deliver<TalaCmdReceiveRequestSpendCard>(packet, &Controller::requestSpendCard);
    case TakeChair: return deliver<TalaCmdReceiveTakeChair>(packet, &Controller::takeChair);
    case NewViewerTakeChair: return deliver<TalaCmdReceiveNewViewerTakeChair>(packet, &Controller::newViewerTakeChair);
    case UpdateMatch: return deliver<TalaCmdReceiveUpdateMatch>(packet, &Controller::updateMatch);
    // The outcome is delivered before sendKeepConnectAfterGame is called. A U and a game result
    // both have this second step, while GameEnd does not, so a new way to end a game has to
    // choose.
    case NotifyU:
      deliver<TalaCmdReceiveNotifyU>(packet, &Controller::notifyU);
      return notify(&Controller::sendKeepConnectAfterGame);
    case GameResult:
      deliver<TalaCmdReceiveGameResult>(packet, &Controller::notifyGameResult);
      return notify(&Controller::sendKeepConnectAfterGame);
    // The viewers' list (CmdReceiveUpdateViewer), the jackpot (CmdReceiveNotifyUsergetJackpot) and 3300 change nothing.
    default: return;
  }
}

void SocketListenerTL::receiveJoin(const CPacket& packet) {
  openTable();
  deliver<CmdReceiveJoinRoomSuccess>(packet, &Controller::joinRoomSuccess);
}

void SocketListenerTL::receiveSnapshot(const CPacket& packet) {
  // Reopening comes before the error check because a refusal, too, is answered through the
  // controller. With an error the rest of the packet is not read as a snapshot.
  reopenTable();
  // The server will not have the player back: the table stays until it closes it.
  if (packet.errorCode != 0) return notify(&Controller::requestReqQuit);
  deliver<TalaCmdReceiveInfoTableReconnect>(packet, &Controller::infoTableReconnect);
}

}  // namespace cardhall
