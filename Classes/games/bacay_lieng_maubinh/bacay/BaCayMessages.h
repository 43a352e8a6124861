// Ba Cay's own messages. Chairs, cards and indices are as the server sent them; the controller checks them.
#pragma once

#include "com/security/network/TableMessages.h"
#include "games/bacay_lieng_maubinh/bacay/BaCayTable.h"

namespace cardhall {

// "Bet extra" is a side bet, "chicken" the side pot, and "thi chuong" the contest for the dealer's place.
enum class BaCayCommand : std::int16_t {
  // A packet with either of these two numbers lies below the 3300 range that SocketListenerBaCay
  // holds back, so one that came before the player is seated would be dropped.
  Ready = 3016,
  Unready = 3017,
  // The listener keeps early packets by number, 3300 to 3399, so a new command must fall in that
  // span to survive until the player is seated.
  InviteBetExtra = 3300,
  ShowCard = 3301,
  JoinChicken = 3302,
  Bet = 3303,
  PlayerCard = 3304,
  BetStart = 3305,
  UpdatePlayerData = 3306,
  ResponseBetExtra = 3307,
  BetExtraResult = 3308,
  RoomInfo = 3309,
  ThiChuongResult = 3310,
  ChangeDealer = 3311,
  GameResult = 3312,
  BetError = 3313,
};

using BaCaySendInviteBetExtra = Request<BaCayCommand::InviteBetExtra, wire::Int /*level*/, wire::Byte /*chair*/>;
using BaCaySendShowMyCard = Request<BaCayCommand::ShowCard>;
using BaCaySendJoinChicken = Request<BaCayCommand::JoinChicken>;
using BaCaySendBet = Request<BaCayCommand::Bet, wire::Long>;
using BaCaySendResponseBetExtra = Request<BaCayCommand::ResponseBetExtra, wire::Bool /*accept*/, wire::Int /*chair*/>;
using BaCaySendUnready = Request<BaCayCommand::Unready>;

// Carries a list of cards, whose length varies, so it writes its own body where the requests above
// name a fixed row of fields.
struct BaCaySendReady : Request<BaCayCommand::Ready> {
  void putData(const std::vector<int>& cards);
};

struct st_BaCayRoomInfo {
  BaCayBetLimits limits;
  Gold potStake = 0;
  int dealer = kNoSeat;
  int feePercent = 0;
  std::vector<Gold> sideBetLevels;
};

// One seat of a game that is under way.
struct st_BaCayDeckInfo {
  int chair = 0;
  bool isFaceUp = false;
  std::vector<int> cards;
  // An empty value stays distinct from a bet of 0.
  std::optional<Gold> bet;
  bool hasJoinedPot = false;
  int sideBetStatus = 0;
  // Starts at -1, outside the indices 0 and 1 of the room's two amounts.
  int sideBetLevel = -1;
};

// Bet, outcome and multiplier are what BaCayMoney::forPlayer takes. A bet of 100 lost at a
// multiplier of 3 has an effect of -300 and moves -200, the stake having left the seat earlier.
struct st_BaCayGameResult {
  int chair = 0;
  bool won = false;
  Gold bet = 0;
  int points = 0;
  int multiplier = 0;
};

struct BaCayCmdRStartGame : CPacket {
  void readData();

  std::vector<bool> playsByChair;
  Gold betCap = 0;
};

struct BaCayCmdRRequestViewInfo : CPacket {
  void readData();

  bool hasData = false;
  std::vector<st_BaCayDeckInfo> decks;
  Gold pot = 0;
  int seconds = 0;
  int phase = 0;
};

struct BaCayReceiveInviteBetExtra : CPacket {
  void readData();

  int level = 0;
  int chair = 0;
};

struct BaCayReceivePlayerShowCard : CPacket {
  void readData();

  int chair = 0;
  std::vector<int> cards;
};

struct BaCayReceiveJoinChicken : CPacket {
  void readData();

  int chair = 0;
  Gold pot = 0;
};

struct BaCayReceivePlayerBet : CPacket {
  void readData();

  Gold amount = 0;
  int chair = 0;
};

struct BaCayReceivePlayerCard : CPacket {
  void readData();

  std::vector<int> cards;
  int seconds = 0;
};

struct BaCayReceiveBetStart : CPacket {
  void readData();

  int seconds = 0;
};

struct BaCayReceiveUpdatePlayerData : CPacket {
  void readData();

  int chair = 0;
  Gold gold = 0;
};

struct BaCayReceiveResponseBetExtra : CPacket {
  void readData();

  int chair = 0;
  bool isAccepted = false;
  int level = 0;
};

struct BaCayReceiveBetExtraResult : CPacket {
  void readData();

  // Each outcome is told from the opponent's side, so opponentWon means the player lost that bet.
  // BaCayMoney::forSideBets takes a list in this form.
  std::vector<BaCaySideBetResult> results;
};

struct BaCayReceiveRoomInfo : CPacket {
  void readData();

  st_BaCayRoomInfo info;
};

struct BaCayReceiveThiChuongResult : CPacket {
  struct Draw {
    int chair = 0;
    int card = 0;
  };

  void readData();

  int winner = 0;
  std::vector<Draw> draws;
  std::vector<bool> playsByChair;
};

struct BaCayReceiveChangeDealer : CPacket {
  void readData();

  int chair = 0;
};

struct BaCayNotifyGameResult : CPacket {
  void readData();

  int potWinner = 0;
  Gold pot = 0;
  int dealer = 0;
  // A gain of 1000 at a fee of 5 percent comes out of BaCayMoney::forDealer as 950, while a loss
  // of 1000 stays whole.
  Gold dealerChange = 0;  // Before the fee.
  // Kept as a plain number because values outside BaCayDealerMark are legal here.
  int dealerMark = 0;
  int dealerPoints = 0;
  std::vector<st_BaCayGameResult> players;
};

struct BaCayReceiveBetError : CPacket {
  enum class Error { TooLittleGold = 1, BadAmount = 2 };

  void readData();

  // Starts as 0, which is neither enumerator, so an unread packet names no error.
  Error error = {};
};

struct BaCayCmdRInfoTableReconnect : CPacket {
  enum class Game { Running = 1, JustEnded = 2 };

  void readData();

  std::vector<int> seatStatuses;
  std::vector<st_PlayerFull> players;
  Gold bet = 0;
  int tableNumber = 0;
  // Also 0 until read, neither Running nor JustEnded.
  Game game = {};
  int ownChair = 0;
  int dealer = 0;
  int phase = 0;
  int seconds = 0;
  Gold pot = 0;
  std::vector<st_BaCayDeckInfo> decks;
  std::vector<int> ownCards;
  std::vector<Gold> sideBetLevels;
};

// The records that every table reads, as this game names them.
using BaCayCmdRUserExitRoom = CmdReceiveUserExitRoom;
using BaCayCmdRKickFromRoom = CmdReceiveKickFromRoom;
using BaCayCmdRUpdateAutoStart = CmdReceiveUpdateAutoStart;

}  // namespace cardhall
