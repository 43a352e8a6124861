/*
 * Sorts the packets of a Tien Len or Sam table by command and hands each one, read into a record,
 * to the matching controller method. A packet is offered to the switch for table commands, then to
 * the one for the games' own commands, and last to the one for declarations if the variant has
 * them; a command that a switch does not list does nothing there. A join or a reconnect snapshot
 * opens the table before its record is delivered, and is dropped while a game view exists. Both
 * games share the handlers and differ only in the record that reads some messages.
 */
#include "games/tienlen_sam/shedding/SheddingListener.h"

#include "com/security/network/SocketEV.h"

namespace cardhall {
namespace {

using Controller = SheddingController;

}  // namespace

// Nothing marks a packet as handled by an earlier switch, so a command value listed in two of them
// would be acted on twice. The values of the two enums have to stay apart.
void SheddingListener::onReceived(const CPacket& packet) {
  receiveTableCommand(packet);
  receiveGameCommand(packet);
  if (variant_.hasDeclaration) receiveDeclaration(packet);
}

void SheddingListener::receiveTableCommand(const CPacket& packet) {
  using enum TableCommand;
  switch (packet.command<TableCommand>()) {
    case JoinRoomSuccess: return receiveJoin(packet);
    case TableInfoReconnect: return receiveSnapshot(packet);
    case ChatMessage: return deliver<CmdReceiveChatMessage>(packet, &Controller::receiveMessage);
    case Emoticon: return deliver<CmdReceiveEmoticon>(packet, &Controller::receiveEmotion);
    case NewUserJoin: return deliver<CmdReceiveNewUserJoin>(packet, &Controller::newUserJoin);
    case UserExitRoom: return deliver<PaddedCmdReceiveUserExitRoom>(packet, &Controller::notifyUserExitRoom);
    case KickFromRoom: return deliver<CmdReceiveKickFromRoom>(packet, &Controller::kickRoom);
    case UpdateOwnerRoom: return deliver<SheddingCmdReceiveUpdateOwnerRoom>(packet, &Controller::updateOwnerRoom);
    case UpdateAutoStart: return deliver<SheddingCmdReceiveUpdateAutoStart>(packet, &Controller::updateAutoStart);
    case GameStart: return deliver<SheddingCmdReceiveNotifyGameStart>(packet, &Controller::notifyGameStart);
    // Nothing of the end (TLMNCmdReceiveGameEnd, SAMCmdReceiveGameEnd) is read.
    case GameEnd: return notify(&Controller::notifyGameEnd);
    default: return;
  }
}

void SheddingListener::receiveGameCommand(const CPacket& packet) {
  using enum SheddingCommand;
  switch (packet.command<SheddingCommand>()) {
    case UpdateMatch: return deliver<SheddingCmdReceiveUpdateMatch>(packet, &Controller::updateMatch);
    case ViewInfo: return deliver<SheddingCmdReceiveUpdateViewInfo>(packet, &Controller::notifyViewInfo);
    case UpdateMyCard: return deliver<SheddingCmdReceiveUpdateMyCard>(packet, &Controller::notifyUpdateMyCard);
    case DeterminePlayer: return notify(&Controller::notifyDeterminePlayer);
    case SuddenWin: return deliver<SheddingCmdReceiveSuddenWin>(packet, &Controller::notifySuddenWin);
    case ChangeTurn: return deliver<SheddingCmdReceiveNotifyChangeTurn>(packet, &Controller::notifyChangeTurn);
    case PlayCard: return deliver<SheddingCmdReceivePlayCard>(packet, &Controller::playerPlayCard);
    case PassTurn: return deliver<SheddingCmdReceivePassTurn>(packet, &Controller::playerPassTurn);
    case PassInfo: return deliver<SheddingCmdReceivePassInfo>(packet, &Controller::passInfo);
    case FineMoney:
      // Sam's record derives from the common one and fills the same two changes, so both games end
      // in one handler. The record type named here decides how the bytes are read.
      if (variant_.isSam()) return deliver<SAMCmdReceiveFineMoney>(packet, &Controller::notifyUpdateFineMoney);
      return deliver<SheddingCmdReceiveFineMoney>(packet, &Controller::notifyUpdateFineMoney);
    case EndCard: return deliver<SheddingCmdReceiveEndCard>(packet, &Controller::notifyEndCard);
    case GameResult:
      // No return here, unlike in the other cases: sendKeepConnect has to follow once the
      // controller has been given the result.
      deliver<SheddingCmdReceiveNotifyGameResult>(packet, &Controller::notifyGameResult);
      return notify(&Controller::sendKeepConnect);
    default: return;
  }
}

void SheddingListener::receiveDeclaration(const CPacket& packet) {
  using enum SheddingCommand;
  switch (packet.command<SheddingCommand>()) {
    case SamRequest: return deliver<SAMCmdReceiveSamRequest>(packet, &Controller::processSamRequest);
    case SamDeclare: return deliver<SAMCmdReceiveSamDeclare>(packet, &Controller::processSamDeclare);
    case SamCancel: return deliver<SAMCmdReceiveSamCancel>(packet, &Controller::processSamCanceled);
    case SamSuccess: return deliver<SAMCmdReceiveSamSuccess>(packet, &Controller::processSamSuccess);
    case SamFailed: return deliver<SAMCmdReceiveSamFailed>(packet, &Controller::processSamFailed);
    default: return;
  }
}

void SheddingListener::receiveJoin(const CPacket& packet) {
  if (gameView()) return;
  // The order matters, because the record goes to a method of the controller that belongs to the
  // table being opened.
  openTable(variant_);
  deliver<CmdReceiveJoinRoomSuccess>(packet, &Controller::joinRoomSuccess);
}

void SheddingListener::receiveSnapshot(const CPacket& packet) {
  // Whatever it says, it is not about the table that is open, which a quit would leave.
  if (gameView()) return;
  // The server will not have the player back, and keeps the seat until it is given up.
  if (packet.errorCode != 0) return sendToServer(CmdSendQuitRoom());
  reopenTable(variant_);
  // Sam's snapshot carries one byte more at its end, for the declaration. Read as the common
  // record it would leave declarationSeconds empty, as if no declaration could be made.
  if (variant_.isSam()) return deliver<SAMCmdReceiveTableInfoReconnect>(packet, &Controller::tableInfoReconnect);
  deliver<SheddingCmdReceiveTableInfoReconnect>(packet, &Controller::tableInfoReconnect);
}

}  // namespace cardhall
