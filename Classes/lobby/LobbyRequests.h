// What the screens of a game server's lobby send to it.
#pragma once

#include "com/security/network/CPacket.h"

namespace cardhall {

using CmdSendEnterLobby = Request<LobbyCommand::EnterLobby>;
// The server's only answer is to close the connection.
using CmdSendLeaveLobby = Request<LobbyCommand::LeaveLobby>;
using CmdSendGetBetConfig = Request<LobbyCommand::GetBetConfig>;
using CmdSendQuickJoin = Request<LobbyCommand::QuickJoin, wire::Byte /*level*/>;
using CmdSendChatAll = Request<LobbyCommand::ChatAll, wire::String>;
// Its answer (CmdReceiveDailyGiftSuccess) is not read.
using CmdSendClaimDailyGift = Request<LobbyCommand::ClaimDailyGift, wire::Byte /*day*/>;
// Asks for the tables of the channel last selected.
using CmdSendRefreshTable = Request<LobbyCommand::RefreshTable>;

struct CmdSendGetTopUser : Request<LobbyCommand::UpdateTopUser> {
  void putData() { putByte(0); }
};

struct CmdSendSelectChannel : Request<LobbyCommand::SelectChannel> {
  void putData(int channel) {
    putByte(channel);
    putByte(0);
  }
};

struct CmdSendCreateRoom : Request<LobbyCommand::CreateTable> {
  void putData(std::string_view name, int betIndex, int mode) {
    putString(name);
    putByte(betIndex);
    putByte(mode);
    putString("");  // No password.
    putByte(1);
    putByte(0);
  }
};

struct CmdSendUpdatePlayerInfo : Request<LobbyCommand::UpdatePlayer> {
  void putData(int avatarId, std::string_view name) {
    putInt(avatarId);
    putString(std::string(1, static_cast<char>(avatarId)));
    putString(name);
  }
};

}  // namespace cardhall
