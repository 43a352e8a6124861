// The messages that tables of different games share: chat, seating, leaving, ownership and the start of a game.
// Seats and list lengths are as the server sent them; only a table knows how many seats it has, so it checks them.
#pragma once

#include "com/security/network/CPacket.h"
#include "com/security/network/st_PlayerFull.h"

namespace cardhall {

// A seat byte that names nobody.
inline constexpr int kNoSeat = 255;

using CmdSendChatMessage = Request<TableCommand::ChatMessage, wire::String>;
using CmdSendQuitRoom = Request<TableCommand::UserExitRoom>;
// From the owner it starts the game; from another player it says "ready".
using CmdSendStartGame = Request<TableCommand::StartGame>;
using CmdSendRequestViewInfo = Request<TableCommand::RequestViewInfo>;
using CmdSendTableRebuilt = Request<TableCommand::TableRebuilt>;
using CmdSendNotifyReconnected = CmdSendTableRebuilt;
using CmdSendKeepConnect = Request<TableCommand::KeepConnect>;

struct CmdSendJoinRoom : Request<LobbyCommand::JoinRoom> {
  void putData(int tableNumber);
};

struct CmdSendEmoticon : Request<TableCommand::Emoticon> {
  void putData(int emoticon);
};

struct CmdReceiveChatMessage : CPacket {
  void readData();

  int seat = 0;
  std::string sender;
  std::string text;
};

struct CmdReceiveEmoticon : CPacket {
  void readData();

  int emoticon = 0;
  int seat = 0;
};

// Someone else has sat down.
struct CmdReceiveNewUserJoin : CPacket {
  void readData();

  st_PlayerFull player;
};

// The player is seated.
struct CmdReceiveJoinRoomSuccess : CPacket {
  void readData();

  int ownSeat = 0;
  int feePercent = 0;  // The house's share of winnings.
  Gold bet = 0;
  int ownerSeat = 0;
  int tableNumber = 0;
  int tableMode = 0;              // For a game that has modes.
  std::vector<int> seatStatuses;  // 0 is an empty seat; each game has its own other values.
  std::vector<st_PlayerFull> players;
  int ownerUserId = 0;
};

struct CmdReceiveKickFromRoom : CPacket {
  void readData();

  int seat = 0;
  int reason = 0;
};

// The next three are laid out differently from game to game. The plain name reads the commonest layout; the variants
// fill the same fields.

struct CmdReceiveUserExitRoom : CPacket {
  void readData();

  int seat = 0;
};

// Tien Len, Sam, Phom and Chan.
struct PaddedCmdReceiveUserExitRoom : CmdReceiveUserExitRoom {
  void readData();
};

struct CmdReceiveUpdateOwnerRoom : CPacket {
  void readData();

  int seat = 0;
};

// Tien Len and Sam.
struct SheddingCmdReceiveUpdateOwnerRoom : CmdReceiveUpdateOwnerRoom {
  void readData();
};

// The countdown to a game that starts by itself.
struct CmdReceiveUpdateAutoStart : CPacket {
  void readData();

  bool isOn = true;
  int seconds = 0;
};

// Tien Len and Sam, whose countdown is always on.
struct SheddingCmdReceiveUpdateAutoStart : CmdReceiveUpdateAutoStart {
  void readData();
};

// Phom and Chan.
struct MeldingCmdReceiveUpdateAutoStart : CmdReceiveUpdateAutoStart {
  void readData();
};

}  // namespace cardhall
