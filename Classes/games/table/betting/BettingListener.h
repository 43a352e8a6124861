// The commands that Ba Cay, Lieng, Mau Binh and Xoc Dia receive alike.
#pragma once

#include "games/table/GameListener.h"
#include "games/table/betting/BettingController.h"

namespace cardhall {

template <class View>
class BettingListener : public GameListener<View> {
 protected:
  // For whatever the game's own switch does not take.
  void receiveShared(const CPacket& packet) {
    using Controller = BettingController;
    switch (packet.command<TableCommand>()) {
      case TableCommand::JoinRoomSuccess:
        this->openTable();
        return deliver<CmdReceiveJoinRoomSuccess>(packet, &Controller::joinRoomSuccess);
      case TableCommand::ChatMessage: return deliver<CmdReceiveChatMessage>(packet, &Controller::receiveMessage);
      case TableCommand::Emoticon: return deliver<CmdReceiveEmoticon>(packet, &Controller::receiveEmotion);
      case TableCommand::NewUserJoin: return deliver<CmdReceiveNewUserJoin>(packet, &Controller::notiUserJoinRoom);
      case TableCommand::UserExitRoom: return deliver<CmdReceiveUserExitRoom>(packet, &Controller::userExitRoom);
      case TableCommand::KickFromRoom: return deliver<CmdReceiveKickFromRoom>(packet, &Controller::kickRoom);
      case TableCommand::UpdateOwnerRoom:
        return deliver<CmdReceiveUpdateOwnerRoom>(packet, &Controller::updateRoomOwner);
      case TableCommand::UpdateAutoStart:
        return deliver<CmdReceiveUpdateAutoStart>(packet, &Controller::updateAutoStart);
      case TableCommand::GameEnd: return this->notify(&Controller::endGame);
      default: return;
    }
  }

  // A snapshot with an error is a refusal: the table opens only to be left.
  template <class Snapshot, class Handler>
  void receiveSnapshot(const CPacket& packet, Handler handler) {
    this->reopenTable();
    if (packet.errorCode != 0) return this->notify(&BettingController::requestReqQuit);
    deliver<Snapshot>(packet, handler);
  }

  template <class Record, class Handler>
  static void deliver(const CPacket& packet, Handler handler) {
    GameListener<View>::template deliver<Record>(packet, handler);
  }
};

}  // namespace cardhall
