// The messages of Tien Len and Sam, beside those of TableMessages.h. Lists are by seat unless they hold cards, and
// every value is as the server sent it. Where Sam has a layout of its own, its record fills the same fields.
#pragma once

#include <optional>
#include <span>

#include "com/security/network/TableMessages.h"
#include "games/table/rules/Card.h"
#include "games/tienlen_sam/shedding/SheddingCodes.h"

namespace cardhall {

using SheddingCmdSendPassTurn = Request<SheddingCommand::PassTurn>;
using SheddingCmdSendDeterminePlayer = Request<SheddingCommand::DeterminePlayer>;
using SheddingCmdSendViewInfo = Request<SheddingCommand::RequestViewInfo>;
using SAMCmdSendSamDeclare = Request<SheddingCommand::SamDeclare>;
using SAMCmdSendSamCancel = Request<SheddingCommand::SamCancel>;

// The records that every table reads, as these two games name them.
using TLMNCmdReceiveNewUserJoin = CmdReceiveNewUserJoin;
using SAMCmdReceiveNewUserJoin = CmdReceiveNewUserJoin;
using TLMNCmdReceiveJoinRoomSuccess = CmdReceiveJoinRoomSuccess;
using SAMCmdReceiveJoinRoomSuccess = CmdReceiveJoinRoomSuccess;
using TLMNCmdReceiveUserExitRoom = PaddedCmdReceiveUserExitRoom;
using SAMCmdReceiveUserExitRoom = PaddedCmdReceiveUserExitRoom;
using TLMNCmdReceiveNotifyKickFromRoom = CmdReceiveKickFromRoom;
using SAMCmdReceiveNotifyKickFromRoom = CmdReceiveKickFromRoom;
using TLMNCmdReceiveUpdateOwnerRoom = SheddingCmdReceiveUpdateOwnerRoom;
using SAMCmdReceiveUpdateOwnerRoom = SheddingCmdReceiveUpdateOwnerRoom;
using TLMNCmdReceiveUpdateAutoStart = SheddingCmdReceiveUpdateAutoStart;
using SAMCmdReceiveUpdateAutoStart = SheddingCmdReceiveUpdateAutoStart;

struct SheddingCmdSendPlayCard : Request<SheddingCommand::PlayCard> {
  void putData(std::span<const Card> cards);
};
using CmdSendPlayCard = SheddingCmdSendPlayCard;
using SAMCmdSendPlayCard = SheddingCmdSendPlayCard;

struct SheddingCmdReceiveNotifyGameStart : CPacket {
  void readData();

  bool hasNoPenalty = false;
};
using TLMNCmdReceiveNotifyGameStart = SheddingCmdReceiveNotifyGameStart;
using SAMCmdReceiveNotifyGameStart = SheddingCmdReceiveNotifyGameStart;

struct SheddingCmdReceiveNotifyGameResult : CPacket {
  void readData();

  std::vector<Gold> changes;
  std::vector<int> ranks;
  std::vector<bool> neverPlayed;
};
using TLMNCmdReceiveNotifyGameResult = SheddingCmdReceiveNotifyGameResult;
using SAMCmdReceiveNotifyGameResult = SheddingCmdReceiveNotifyGameResult;

struct SheddingCmdReceiveNotifyChangeTurn : CPacket {
  void readData();

  int seat = 0;
  int seconds = 0;
  bool isNewTrick = false;
};
using TLMNCmdReceiveNotifyChangeTurn = SheddingCmdReceiveNotifyChangeTurn;
using SAMCmdReceiveNotifyChangeTurn = SheddingCmdReceiveNotifyChangeTurn;

struct SheddingCmdReceiveSuddenWin : CPacket {
  void readData();

  int seat = 0;
  std::optional<SheddingInstantWin> kind;
};
using TLMNCmdReceiveSuddenWin = SheddingCmdReceiveSuddenWin;
using SAMCmdReceiveSuddenWin = SheddingCmdReceiveSuddenWin;

struct SheddingCmdReceiveUpdateMyCard : CPacket {
  void readData();

  std::vector<int> cards;
};
using TLMNCmdReceiveUpdateMyCard = SheddingCmdReceiveUpdateMyCard;
using SAMCmdReceiveUpdateMyCard = SheddingCmdReceiveUpdateMyCard;

struct SheddingCmdReceivePlayCard : CPacket {
  void readData();

  std::vector<int> cards;
  int seat = 0;
};
using TLMNCmdReceivePlayCard = SheddingCmdReceivePlayCard;
using SAMCmdReceivePlayCard = SheddingCmdReceivePlayCard;

struct SheddingCmdReceivePassTurn : CPacket {
  void readData();

  int seat = 0;
};
using TLMNCmdReceivePassTurn = SheddingCmdReceivePassTurn;
using SAMCmdReceivePassTurn = SheddingCmdReceivePassTurn;

struct SheddingCmdReceivePassInfo : CPacket {
  void readData();

  std::vector<bool> hasPassed;
};
using TLMNCmdReceivePassInfo = SheddingCmdReceivePassInfo;
using SAMCmdReceivePassInfo = SheddingCmdReceivePassInfo;

// Gold that changes hands in mid-game, for a cut.
struct SheddingCmdReceiveFineMoney : CPacket {
  struct Change {
    int seat = 0;
    Gold amount = 0;
  };

  void readData();

  Change first;
  Change second;
};
using TLMNCmdReceiveFineMoney = SheddingCmdReceiveFineMoney;

// One amount, which the first seat pays to the second.
struct SAMCmdReceiveFineMoney : SheddingCmdReceiveFineMoney {
  void readData();
};

// What a player still holds when the game is over.
struct SheddingCmdReceiveEndCard : CPacket {
  void readData();

  int seat = 0;
  int count = 0;
  std::vector<int> cards;
};
using TLMNCmdReceiveEndCard = SheddingCmdReceiveEndCard;
using SAMCmdReceiveEndCard = SheddingCmdReceiveEndCard;

// Who sits where for the next game.
struct SheddingCmdReceiveUpdateMatch : CPacket {
  void readData();

  int ownSeat = 0;
  std::vector<int> seatStatuses;
  std::vector<st_PlayerFull> players;
};
using TLMNCmdReceiveUpdateMatch = SheddingCmdReceiveUpdateMatch;
using SAMCmdReceiveUpdateMatch = SheddingCmdReceiveUpdateMatch;

// The running game, for someone who watches it.
struct SheddingCmdReceiveUpdateViewInfo : CPacket {
  void readData();

  std::vector<bool> isInGame;
  std::vector<int> handSizes;
  std::vector<int> ranks;
  std::vector<int> lastPlay;
};
using CmdReceiveUpdateViewInfoTLMN = SheddingCmdReceiveUpdateViewInfo;
using SAMCmdReceiveUpdateViewInfo = SheddingCmdReceiveUpdateViewInfo;

// The running game, for a player whose connection was lost.
struct SheddingCmdReceiveTableInfoReconnect : CPacket {
  void readData();

  Gold bet = 0;
  int tableNumber = 0;
  std::vector<int> seatStatuses;
  std::vector<st_PlayerFull> players;
  std::vector<bool> hasPassed;
  std::vector<int> handSizes;
  std::vector<int> ownCards;
  std::vector<int> lastPlay;
  int turnSeat = 0;
  int turnSeconds = 0;
  int ownSeat = 0;
  int tableMode = 0;
  // Only in Sam, while a declaration may be made.
  std::optional<int> declarationSeconds;
};
using CmdReceiveTLMNTableInfoReconnect = SheddingCmdReceiveTableInfoReconnect;

struct SAMCmdReceiveTableInfoReconnect : SheddingCmdReceiveTableInfoReconnect {
  void readData();
};

struct SAMCmdReceiveSamRequest : CPacket {
  void readData();

  int seconds = 0;
};

struct SAMCmdReceiveSamDeclare : CPacket {
  void readData();

  int seat = 0;
};

using SAMCmdReceiveSamSuccess = SAMCmdReceiveSamDeclare;
using SAMCmdReceiveSamCancel = SAMCmdReceiveSamDeclare;

struct SAMCmdReceiveSamFailed : CPacket {
  void readData();

  int declaringSeat = 0;
  int stoppingSeat = 0;
};

}  // namespace cardhall
