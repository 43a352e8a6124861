// The ids of the commands that every game server speaks. A game's own commands are an enum class of that game.
#pragma once

#include <cstdint>

namespace cardhall {

enum class LobbyCommand : std::int16_t {
  Hello = 0,
  Login = 1,
  Kick = 37,
  PingPong = 50,
  ConnectionNotice = 68,
  LeaveLobby = 1000,
  GetPlayerInfo = 1001,
  NotiDailyGift = 1002,
  ClaimDailyGift = 1003,
  GetGameConfig = 1004,
  SupportGift = 1005,
  UpdateTopUser = 1006,
  UpdateUserScore = 1007,
  UpdatePlayer = 1014,
  GetBetConfig = 1015,
  UpdateGoldFromMiniGame = 1020,
  StartUpGift = 1089,
  EnterLobby = 1111,
  SelectChannel = 2001,
  CreateTable = 2004,
  RefreshTable = 2008,
  QuickJoin = 2102,
  JoinRoom = 3003,
  QuickPlayResult = 3006,
  JoinRoomResult = 3007,
  LeftTable = 3009,
  CloseConnection = 3201,
  ChatAll = 8400,
  PayCard = 8888,
  ChangeAward = 8900,
};

enum class TableCommand : std::int16_t {
  ChatMessage = 3000,
  Emoticon = 3001,
  NewUserJoin = 3004,
  JoinRoomSuccess = 3005,
  UserExitRoom = 3008,  // From the client: a request to leave.
  KickFromRoom = 3010,
  UpdateOwnerRoom = 3011,
  UpdateAutoStart = 3012,
  StartGame = 3013,
  GameStart = 3014,
  GameEnd = 3015,
  RequestViewInfo = 3100,
  ViewInfo = 3101,
  TableRebuilt = 3107,
  KeepConnect = 3400,
  TableInfoReconnect = 3900,
};

}  // namespace cardhall
