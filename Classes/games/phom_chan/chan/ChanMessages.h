// The messages of a Chan table. Chairs, cards and codes are as the server sent them: the controller checks them.
#pragma once

#include "com/security/network/TableMessages.h"

namespace cardhall {

enum class ChanCommand : std::int16_t {
  GetCard = 3017,  // An eat; from the client, the card of the hand that eats.
  ThrowCard = 3018,
  UpdateMyCard = 3022,
  ChangeTurn = 3023,
  NotifyU = 3025,
  NewViewTakeChair = 3029,
  UpdateMatch = 3031,
  Chiu = 3036,
  BoChiu = 3037,
  Duoi = 3038,
  BocCai = 3039,  // The first dealer's draw, which decides who plays first.
  BocLoc = 3040,  // A draw from the pile.
  NotifyHoa = 3041,
};

using CmdSendGetCard = Request<ChanCommand::GetCard, wire::Byte>;
using CmdSendThrowCard = Request<ChanCommand::ThrowCard, wire::Byte>;
using CmdSendChanChiu = Request<ChanCommand::Chiu>;
using CmdSendChanBoChiu = Request<ChanCommand::BoChiu>;
using CmdSendChanDuoi = Request<ChanCommand::Duoi>;
using CmdSendChanBocCai = Request<ChanCommand::BocCai, wire::Byte>;
using CmdSendChanBocLoc = Request<ChanCommand::BocLoc>;

struct CmdReceiveChanNotifyGameStart : CPacket {
  void readData();

  int firstDealer = 0;
  int seconds = 0;  // For the first dealer's draw.
};

// One seat takes the last card of another's row, with a card of its own that makes a pair of it.
struct CmdReceiveChanGetCard : CPacket {
  void readData();

  int from = 0;
  int taker = 0;
  int taken = 0;
  int own = 0;
  int seconds = 0;
  int foul = 0;  // 0 for none.
};

struct CmdReceiveChanThrowCard : CPacket {
  void readData();

  int thrower = 0;
  int receiver = 0;  // Whose row the card goes to.
  int card = 0;
  int foul = 0;
};

struct CmdReceiveChanNotifyUpdateMyCard : CPacket {
  void readData();

  std::vector<int> cards;  // Without the empty slots.
};

struct CmdReceiveChanNotifyChangeTurn : CPacket {
  void readData();

  int chair = 0;
  int seconds = 0;
  bool mayDraw = false;
  bool mayChiu = false;
};

// A player has won ("U").
struct CmdReceiveChanNotifyU : CPacket {
  void readData();

  int chair = 0;
  int seconds = 0;
  bool isNatural = false;  // Won with the dealt hand.
};

struct CmdReceiveChanNewViewTakeChair : CPacket {
  void readData();

  st_PlayerFull player;
};

struct CmdReceiveChanUpdateMatch : CPacket {
  void readData();

  int ownChair = 0;
  std::vector<st_PlayerFull> players;
  std::vector<int> seatStatuses;
};

struct CmdReceiveChanBocCai : CPacket {
  void readData();

  int card = 0;
  int firstPlayer = 0;
};

struct CmdReceiveChanBocLoc : CPacket {
  void readData();

  int chair = 0;
  int card = 0;
  int seconds = 0;
};

// The records that every table reads, as this game names them.
using CmdReceiveChanNewUserJoin = CmdReceiveNewUserJoin;
using CmdReceiveChanJoinRoomSuccess = CmdReceiveJoinRoomSuccess;
using CmdReceiveChanUserExitRoom = PaddedCmdReceiveUserExitRoom;
using CmdReceiveChanKickFromRoom = CmdReceiveKickFromRoom;
using CmdReceiveChanUpdateOwnerRoom = CmdReceiveUpdateOwnerRoom;
using st_PlayerChan = st_PlayerFull;

}  // namespace cardhall
