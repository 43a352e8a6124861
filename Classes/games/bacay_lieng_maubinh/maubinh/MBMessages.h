// The messages of a Mau Binh table. Lists of amounts, flags, kinds and hands have one entry for each chair.
#pragma once

#include <span>

#include "com/security/network/TableMessages.h"
#include "games/table/rules/Card.h"

namespace cardhall {

enum class MBCommand : std::int16_t {
  StartGame = 3014,
  Ready = 3016,
  UnReady = 3017,
  RequestSendCards = 3018,
  CompareChi = 3019,
  XapBai = 3020,
  Summary = 3021,
  SoBai = 3023,
  ShowChiIndex = 3025,
  EndCards = 3028,
  ViewInfo = 3101,
  InfoTableReconnect = 3900,
};

// Any other value also means that no game is running.
enum class MBPhase { NoGame = 0, Arranging = 1, Comparing = 2 };

// In place of a chi's number: the third has been compared, and no other follows.
inline constexpr int kMBAfterLastChi = 4;

using CmdSendUnready = Request<MBCommand::UnReady>;

struct MBCmdSReady : Request<MBCommand::Ready> {
  // In arranged order, from the top row down.
  void putData(std::span<const Card> cards);
};

struct MBCmdRStartGame : CPacket {
  void readData();

  std::vector<int> cards;
  int seconds = 0;
  std::vector<bool> plays;
};

// A chair has declared its arrangement finished.
struct MBCmdRReady : CPacket {
  void readData();

  int chair = 0;
};

using MBCmdRUnReady = MBCmdRReady;

struct MBCmdRCompareChi : CPacket {
  void readData();

  Gold amount = 0;
  int chi = 0;
  int chairA = 0;
  int chairB = 0;
  int result = 0;  // 1 when A wins, -1 when it loses.
};

// A scoop ("sap") is winning all three chi against one player.
struct MBCmdRXapBai : CPacket {
  void readData();

  std::vector<Gold> amounts;  // What each pays to `chair`.
  int chair = 0;
};

struct MBCmdRSummary : CPacket {
  void readData();

  std::vector<Gold> amounts;  // Before the house fee.
};

// Announces the hands that stay out of the comparison.
struct MBCmdRSoBai : CPacket {
  void readData();

  bool isAboutSpecialHands = false;  // Else it is about the fouled ones.
};

struct MBCmdRShowChiIndex : CPacket {
  void readData();

  int chi = 0;
};

// A chair's final arrangement.
struct MBCmdREndCards : CPacket {
  void readData();

  std::vector<int> cards;
  int chair = 0;
};

// How far a game has come, for one who arrives in the middle of it.
struct MBProgress {
  MBPhase phase = MBPhase::NoGame;
  int seconds = 0;
  std::vector<bool> isReady;
  std::vector<std::vector<int>> hands;
  std::vector<int> kinds;
  int comparedChi = 0;
};

struct MBCmdRViewInfo : CPacket {
  void readData();

  MBProgress game;
  std::vector<bool> plays;
  std::vector<int> statuses;
};

struct MBCmdRInfoTableReconnect : CPacket {
  void readData();

  MBProgress game;
  std::vector<int> statuses;
  std::vector<st_PlayerFull> players;
  Gold bet = 0;
  int tableNumber = 0;
  int feePercent = 0;
  int ownerChair = 0;
  int ownChair = 0;
};

// The records that every table reads, as this game names them.
using MBCmdRUserExitRoom = CmdReceiveUserExitRoom;
using MBCmdRKickFromRoom = CmdReceiveKickFromRoom;
using MBCmdRUpdateRoomOwner = CmdReceiveUpdateOwnerRoom;
using MBCmdRUpdateAutoStart = CmdReceiveUpdateAutoStart;

}  // namespace cardhall
