// The messages of Phom, beside those of TableMessages.h. Every value is as the server sent it: the controller checks
// chairs and card ids before they go further.
#pragma once

#include "com/security/network/TableMessages.h"
#include "games/phom_chan/phom/PhomCodes.h"

namespace cardhall {

using TalaCmdSendGetCard = Request<PhomCommand::GetCard, wire::Byte>;
using TalaCmdSendThrowCard = Request<PhomCommand::ThrowCard, wire::Byte>;
// Own chair, the card laid off, the chair of the meld and the meld's first card.
using TalaCmdSendSpendCard = Request<PhomCommand::SpendCard, wire::Byte, wire::Byte, wire::Byte, wire::Byte>;
using CmdSendNotifySpendCard = TalaCmdSendSpendCard;

struct TalaCmdSendShowPhom : Request<PhomCommand::ShowPhom> {
  void putData(int ownChair, const std::vector<int>& ids);
};
using CmdSendNotifyShowPhom = TalaCmdSendShowPhom;

// One chair's cards, as a watcher or a returning player is told them.
struct st_Card {
  std::vector<int> hand;  // Negative for a card that lies face down.
  std::vector<int> eatenFlags;
  std::vector<int> discards;  // The oldest first.
  std::vector<std::vector<int>> melds;
};

st_Card readChairCards(MessageBuffer& buffer);

struct TalaCmdReceiveNotifyGameStart : CPacket {
  void readData();

  std::vector<bool> isPlaying;
  int firstChair = 0;
};
using CmdReceiveNotifyGameStart = TalaCmdReceiveNotifyGameStart;

struct TalaCmdReceiveGetCard : CPacket {
  void readData();

  int source = 0;  // kNoSeat for the draw pile, or the chair whose discard was eaten.
  int taker = 0;
  int movingChair = 0;  // Whose last discard moves onto the source's row after an eat.
  int card = 0;
  bool isAnChot = false;  // The eaten card was the last discard of the game.
  Gold amount = 0;        // What the source pays the taker for an eat.
};
using CmdReceiveGetCard = TalaCmdReceiveGetCard;

struct TalaCmdReceiveThrowCard : CPacket {
  void readData();

  int chair = 0;
  int card = 0;
};
using CmdReceiveThrowCard = TalaCmdReceiveThrowCard;

struct TalaCmdReceiveShowPhom : CPacket {
  void readData();

  int chair = 0;
  std::vector<int> cards;  // None: the chair has no meld ("mom").
};
using CmdReceiveNotifyShowPhom = TalaCmdReceiveShowPhom;

struct TalaCmdReceiveChair : CPacket {
  void readData();

  int chair = 0;
};
using CmdReceiveTaiLuot = TalaCmdReceiveChair;

struct TalaCmdReceiveSpendCard : CPacket {
  void readData();

  int chair = 0;
  int card = 0;
  int targetChair = 0;
  int targetFirstCard = 0;
};
using CmdReceiveNotifySpendCard = TalaCmdReceiveSpendCard;

struct TalaCmdReceiveUpdateMyCard : CPacket {
  void readData();

  std::vector<int> cards;
};
using CmdReceiveNotifyUpdateMyCard = TalaCmdReceiveUpdateMyCard;

struct TalaCmdReceiveChangeTurn : CPacket {
  void readData();

  bool isDrawPhase = false;  // Otherwise the chair must discard.
  int chair = 0;
  int seconds = 0;
};
using CmdReceiveNotifyChangeTurn = TalaCmdReceiveChangeTurn;

struct TalaCmdReceiveRequestShowPhom : CPacket {
  void readData();

  int seconds = 0;
  int chair = 0;
  std::vector<int> hand;
  std::vector<bool> isLeftOut;
  bool hasNoMeld = false;
};
using CmdReceiveRequestShowPhom = TalaCmdReceiveRequestShowPhom;

struct TalaCmdReceiveNotifyU : CPacket {
  void readData();

  int winner = 0;
  std::vector<int> cards;
  std::vector<Gold> changes;
  int denChair = 0;        // Pays for everyone, or kNoSeat.
  bool isPerfect = false;  // "U tron".
};
using CmdReceiveNotifyU = TalaCmdReceiveNotifyU;

struct TalaCmdReceiveGameResult : CPacket {
  void readData();

  std::vector<Gold> changes;
  std::vector<int> ranks;  // 0 is first.
  std::vector<bool> hasNoMeld;
};
using CmdReceiveNotifyGameResult = TalaCmdReceiveGameResult;

// 3027 and 3635.
struct TalaCmdReceiveRequestSpendCard : CPacket {
  void readData();

  int chair = 0;
  int seconds = 0;
};
using CmdReceiveRequestSpendCard = TalaCmdReceiveRequestSpendCard;
using CmdRequestThrowAndSpendCard = TalaCmdReceiveRequestSpendCard;

struct TalaCmdReceiveTakeChair : CPacket {
  void readData();

  int chair = 0;
};
using CmdReceiveTakeChair = TalaCmdReceiveTakeChair;

struct TalaCmdReceiveNewViewerTakeChair : CPacket {
  void readData();

  st_PlayerFull player;
};
using CmdReceiveNewViewerTakeChair = TalaCmdReceiveNewViewerTakeChair;

struct TalaCmdReceiveUpdateMatch : CPacket {
  void readData();

  int ownChair = 0;
  std::vector<st_PlayerFull> players;
  std::vector<int> statuses;
};
using CmdReceiveUpdateMatch = TalaCmdReceiveUpdateMatch;

struct TalaCmdReceiveViewInfo : CPacket {
  void readData();

  std::vector<bool> hasCards;
  std::vector<st_Card> chairs;
  int drawPileCount = 0;
};
using CmdReceiveNotifyViewInfo = TalaCmdReceiveViewInfo;

struct TalaCmdReceiveInfoTableReconnect : CPacket {
  void readData();

  std::vector<st_Card> chairs;
  std::vector<st_PlayerFull> players;
  std::vector<int> statuses;
  int drawPileCount = 0;
  std::vector<int> ownCards;
  int turnChair = 0;
  int turnSeconds = 0;
  bool isDrawPhase = false;
  Gold bet = 0;
  int tableNumber = 0;
};
using CmdReceiveInfoTableReconnect = TalaCmdReceiveInfoTableReconnect;

}  // namespace cardhall
