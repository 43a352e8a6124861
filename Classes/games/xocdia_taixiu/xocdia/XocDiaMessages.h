// The messages of the Xoc Dia table. Chairs, doors and chips are as the server sent them; the controller checks them.
#pragma once

#include "games/xocdia_taixiu/xocdia/XocDiaValues.h"

namespace cardhall {

enum class XocDiaCommand : std::int16_t {
  RegisterHost = 3301,
  UnregisterHost = 3302,
  RegisterFail = 3303,
  Bet = 3304,
  // Takes the player's bets back, so that they can be placed anew.
  ReBet = 3305,
  // The dealer ("cai") sells a door rather than cover it.
  BanCua = 3306,
  BanCaiStart = 3308,
  RoomInfo = 3309,
  GameResult = 3312,
  // Bets that nobody covers go back.
  TraLaiTienTaiCua = 3313,
  // The dealer covers every door.
  CaiCan = 3314,
  BetFail = 3315,
  UpdatePlayerData = 3320,
};

using XocDiaSendRegisterHost = Request<XocDiaCommand::RegisterHost>;
using XocDiaSendUnregisterHost = Request<XocDiaCommand::UnregisterHost>;
// The door, and the chip's index.
using XocDiaSendBet = Request<XocDiaCommand::Bet, wire::Int, wire::Int>;
using XocDiaSendReBet = Request<XocDiaCommand::ReBet>;
using XocDiaSendBanCua = Request<XocDiaCommand::BanCua, wire::Int>;
using XocDiaSendCaiCan = Request<XocDiaCommand::CaiCan>;

struct XocDiaReceiveRoomInfo : CPacket {
  void readData();

  st_XocDiaRoomInfo info;
  // Oldest first.
  std::vector<int> history;
};

struct XocDiaReceiveGameStart : CPacket {
  void readData();

  bool hasDealer = false;
  int dealerChair = kNoSeat;
  int seconds = 0;
  std::vector<bool> playsByChair;
};

struct XocDiaReceiveRegisterFail : CPacket {
  enum class Code { TooLittleGold = 1, Taken = 2 };

  void readData();

  Code code{};
};

struct XocDiaReceiveBetFail : CPacket {
  enum class Code { NotNow = 1, OverLimit = 3, Unspoken = 4, TooLittleGold = 5 };

  void readData();

  Code code{};
};

struct XocDiaReceiveBet : CPacket {
  void readData();

  int chair = 0;
  Gold playerTotal = 0;
  int door = 0;
  int chip = 0;
  Gold doorTotal = 0;
};

struct XocDiaReceiveReBet : CPacket {
  struct Door {
    int id = 0;
    Gold total = 0;
  };

  void readData();

  int chair = 0;
  Gold goldChange = 0;
  std::vector<Door> doors;
};

struct XocDiaReceiveBanCaiStart : CPacket {
  void readData();

  int seconds = 0;
};

struct XocDiaReceiveBanCua : CPacket {
  void readData();

  int door = 0;
};

struct XocDiaReceiveTraLaiTienTaiCua : CPacket {
  void readData();

  int door = 0;
  Gold doorTotal = 0;
  std::vector<st_XocDiaBetInfo> refunds;
};

struct XocDiaNotifyGameResult : CPacket {
  void readData();

  int door = 0;
  XocDiaSettlement settlement;
};

struct XocDiaReceiveUpdatePlayerData : CPacket {
  void readData();

  int chair = 0;
  Gold gold = 0;
};

// The running game, for a player who has sat down to watch it.
struct XocDiaCmdRRequestViewInfo : CPacket {
  void readData();

  bool hasGame = false;
  std::vector<int> doors;
  std::vector<int> totals;
  int seconds = 0;
};

struct XocDiaCmdRInfoTableReconnect : CPacket {
  enum class Phase { Running = 1, Ended = 2 };
  enum class Step { Betting = 3, Selling = 7 };

  struct Door {
    int id = 0;
    Gold ownBet = 0;
    Gold total = 0;
  };

  void readData();

  std::vector<int> seatStatuses;
  std::vector<st_PlayerFull> players;
  Gold bet = 0;
  int tableNumber = 0;
  Phase phase{};
  int ownChair = 0;
  int dealerChair = kNoSeat;
  Step step{};
  int seconds = 0;
  std::vector<Door> doors;
};

// The records that every table reads, as this game names them.
using XocDiaCmdRUserExitRoom = CmdReceiveUserExitRoom;
using XocDiaCmdRKickFromRoom = CmdReceiveKickFromRoom;
using XocDiaCmdRUpdateAutoStart = CmdReceiveUpdateAutoStart;

}  // namespace cardhall
