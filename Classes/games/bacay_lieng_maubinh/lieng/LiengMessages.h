// The messages of a Lieng table. Chairs, flags and list lengths are as the server sent them; the controller checks
// them.
#pragma once

#include <array>
#include <map>

#include "com/security/network/TableMessages.h"
#include "games/bacay_lieng_maubinh/lieng/rules/LiengCardLogic.h"

namespace cardhall {

enum class LiengCommand : std::int16_t {
  StartGame = 3014,
  RequestSendCards = 3018,
  PlayerAction = 3019,
  Summary = 3021,
  ResultPoint = 3023,
  ChangeTurn = 3024,
  EndCards = 3028,
};

// As the server numbers a player's move.
enum class LiengAction { None = 0, Fold = 1, Call = 2, Raise = 3 };

// The buttons of the player's turn, in the order of the server's flags.
enum class LiengButton { Fold, Raise, RaiseTwenty, Call };
inline constexpr int kLiengButtonCount = 4;

// The raise of the x20 button, which follows the four stops of the slider.
inline constexpr int kLiengRaiseTwenty = 4;

// A card that is not known: in snapshots, three zeros.
using LiengHand = std::vector<std::optional<LiengCardLogic>>;

using LiengCmdSendPlayerAction = Request<LiengCommand::PlayerAction, wire::Int /*action*/, wire::Int /*value*/>;

// The countdown also names who may start at once.
struct LiengCmdRUpdateAutoStart : CmdReceiveUpdateAutoStart {
  void readData();

  int starter = kNoSeat;
};

struct LiengCmdRStartGame : CPacket {
  void readData();

  std::vector<LiengCardLogic> cards;
  Gold ante = 0;
  std::vector<bool> playsByChair;
};

struct LiengCmdRPlayerAction : CPacket {
  void readData();

  int chair = 0;
  int action = 0;
  Gold amount = 0;
};

struct LiengCmdRSummary : CPacket {
  void readData();

  std::vector<Gold> money;
};

struct LiengResult {
  bool isWinner = false;
  int point = static_cast<int>(LiengHandPoint::Points);
};

struct LiengCmdResultPoint : CPacket {
  void readData();

  int winner = kNoSeat;
  // The first entry of a chair counts.
  std::map<int, LiengResult> results;
};

struct LiengCmdRChangeTurn : CPacket {
  void readData();

  int chair = 0;
  int seconds = 0;
  // Those missing from the server's list are off, and those beyond the fourth are dropped.
  std::array<bool, kLiengButtonCount> buttons{};
};

struct LiengCmdREndCards : CPacket {
  void readData();

  std::map<int, std::vector<LiengCardLogic>> hands;
};

// What a watcher is shown of a game.
struct LiengCmdRViewInfo : CPacket {
  static constexpr int kEnded = 3;

  void readData();

  int tableState = 0;
  std::vector<bool> shown;
  std::vector<int> actions;
  std::vector<Gold> bets;
  Gold pot = 0;
  int winner = kNoSeat;
  std::vector<LiengHand> hands;
};

struct LiengCmdRInfoTableReconnect : CPacket {
  enum class Game { Running = 2, Ended = 3 };
  // No move to show, in the list of actions.
  static constexpr int kNoAction = -1;

  void readData();

  std::vector<int> seatStatuses;
  std::vector<int> actions;
  std::vector<st_PlayerFull> players;
  Gold bet = 0;
  int tableNumber = 0;
  int tableState = 0;
  int ownerChair = 0;
  int ownChair = 0;
  std::vector<LiengHand> hands;
  std::vector<Gold> bets;
  Gold pot = 0;
};

// The records that every table reads, as this game names them.
using LiengCmdRUserExitRoom = CmdReceiveUserExitRoom;
using LiengCmdRKickFromRoom = CmdReceiveKickFromRoom;
using LiengCmdRUpdateRoomOwner = CmdReceiveUpdateOwnerRoom;

}  // namespace cardhall
