// The messages of the Tai Xiu dice game, which every game server speaks beside its own.
#pragma once

#include "com/security/network/CPacket.h"
#include "core/model/TaiXiuVO.h"

namespace cardhall {

enum class TaiXiuCommand : std::int16_t {
  Turn = 8500,
  ResultDetail = 8501,
  GameInfo = 8502,
  Bet = 8503,
  Unregister = 8504,
  History = 8505,
  BetFail = 8506,
  Overview = 8507,
  // A developer's look at, or choice of, the coming outcome.
  Cheat = 8512,
};

// What a developer may ask of the coming roll.
enum class TaiXiuCheat { ShowOutcome = 0, ForceTai = 1, ForceXiu = 2 };

using CmdSendTaiXiuGameInfo = Request<TaiXiuCommand::GameInfo>;
// The amount, and the side.
using CmdSendTaiXiuBet = Request<TaiXiuCommand::Bet, wire::Int, wire::Byte>;
using CmdSendTaiXiuUnregister = Request<TaiXiuCommand::Unregister>;
using CmdSendTaiXiuHistory = Request<TaiXiuCommand::History>;
using CmdSendTaiXiuCheat = Request<TaiXiuCommand::Cheat, wire::Short>;

// Dice outside 1..6 and history values without a picture are dropped as they are read.
namespace taixiu {

inline constexpr int kLowestFace = 1;
inline constexpr int kHighestFace = 6;
// The history strip has a picture for each of these results.
inline constexpr int kHistoryPictures = 5;

}  // namespace taixiu

struct TX_ReceiveTurn : CPacket {
  void readData();

  int seconds = 0;
  TaiXiuPhase phase = TaiXiuPhase::None;
};

struct TX_ReceiveResultDetail : CPacket {
  void readData();

  st_TX_ResultDetail result;
  Gold gold = 0;
  Gold taiTotal = 0;
  Gold xiuTotal = 0;
};

struct TX_ReceiveGameInfo : CPacket {
  void readData();

  st_TX_GameInfo info;
  TaiXiuPhase phase = TaiXiuPhase::None;
  // Of the roll last settled.
  std::vector<int> dice;
  bool hasGold = false;
  Gold gold = 0;
  // The roll is being settled, and its dice are not to be shown yet.
  bool isResultPending = false;
};

struct TX_ReceiveHistoryDetails : CPacket {
  void readData();

  std::vector<st_TX_ResultDetail> history;
};

struct TX_ReceiveBetFail : CPacket {
  void readData() {
    parseHeader();
    message = getString();
  }

  std::string message;
};

struct TX_ReceiveOverview : CPacket {
  void readData();

  int seconds = 0;
  TaiXiuPhase phase = TaiXiuPhase::None;
  TaiXiuSide side = TaiXiuSide::None;
};

struct TX_ReceiveCheatInfo : CPacket {
  void readData() {
    parseHeader();
    code = getByte();
  }

  int code = 0;
};

}  // namespace cardhall
