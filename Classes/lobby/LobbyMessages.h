// The handshake with a game server, and what the server says to the lobby.
#pragma once

#include "com/security/network/CPacket.h"
#include "core/model/RankVO.h"
#include "core/model/RoomVO.h"

namespace cardhall {

struct CmdSendHello : Request<LobbyCommand::Hello> {
  void putData() { controllerId = 0; }
};
using CmdSendLogin = Request<LobbyCommand::Login, wire::String /*token*/>;
using CmdSendGetPlayerInfo = Request<LobbyCommand::GetPlayerInfo, wire::String /*name*/, wire::Int /*avatar*/>;
using CmdSendGetGameConfig = Request<LobbyCommand::GetGameConfig>;

struct CmdReceiveGetPlayerInfo : CPacket {
  void readData();

  std::string avatarUrl;
  int userId = 0;
  std::string name;
  Gold gold = 0;
  Gold coin = 0;
  std::int64_t exp = 0;
  int winCount = 0;
  int loseCount = 0;
};

// A JSON document.
struct CmdReceiveGameConfig : CPacket {
  void readData();

  std::string json;
};
// The same, followed by a text that means nothing to the client.
using CmdReceiveGetBetConfig = CmdReceiveGameConfig;

struct CmdReceiveNotiDailyGift : CPacket {
  void readData();

  // Of the login streak, from 1.
  int day = 0;
  std::vector<int> gifts;
  bool isReceived = false;
};

struct CmdReceiveSupportGift : CPacket {
  void readData();

  int count = 0;
  // Before this one.
  int usedCount = 0;
};

// Each top player is read straight into the row that the ranking shows.
using st_TopUser = st_Rank;

struct CmdReceiveUpdateTopUser : CPacket {
  void readData();

  std::vector<st_Rank> players;
};

struct CmdReceiveUpdateGoldFromMiniGame : CPacket {
  void readData();

  int userId = 0;
  Gold gold = 0;
};

struct CmdReceiveUpdateUserScore : CmdReceiveUpdateGoldFromMiniGame {
  void readData();

  int winCount = 0;
  int loseCount = 0;
};

// Why creating or joining a table did not work.
struct CmdReceiveTableResult : CPacket {
  void readData();

  int code = 0;
  // Only for creating: the seconds since the player's last table was made.
  std::int64_t amount = 0;
};

struct CmdReceiveRefreshTable : CPacket {
  void readData();

  std::vector<st_Table> tables;
};

struct CmdReceiveChatAll : CPacket {
  void readData();

  std::string sender;
  std::string text;
};

// The gold counts only when the header has no error.
struct CmdReceiveChangeAward : CPacket {
  void readData();

  std::string message;
  Gold gold = 0;
  // False when the message ends before the gold, which then is no answer to go by.
  bool hasGold = false;
};

struct CmdReceivePayCard : CmdReceiveChangeAward {
  void readData();
};

}  // namespace cardhall
