// The plain values that the Xoc Dia messages, controller and view pass between them.
#pragma once

#include <optional>
#include <vector>

#include "com/security/network/TableMessages.h"
#include "games/xocdia_taixiu/xocdia/rules/XocDiaDoor.h"

namespace cardhall {

// The table's settings.
struct st_XocDiaRoomInfo {
  float getHs(XocDiaDoor door) const { return ratios.getHs(door); }

  bool hasDealer = false;
  int dealerChair = kNoSeat;
  Gold minDealerGold = 0;
  std::vector<Gold> chipValues;
  XocDiaRatios ratios;
};

// How a game ended for one chair.
struct st_XocDiaGameResult {
  static st_XocDiaGameResult parse(MessageBuffer& buffer);

  int chair = kNoSeat;
  Gold returned = 0;
  // Negative for a loss.
  Gold won = 0;
};

struct XocDiaSettlement {
  std::optional<st_XocDiaGameResult> dealer;
  std::vector<st_XocDiaGameResult> players;
};

// A bet that goes back to its owner.
struct st_XocDiaBetInfo {
  static st_XocDiaBetInfo parse(MessageBuffer& buffer);

  int chair = kNoSeat;
  Gold amount = 0;
};

// Those bets, for one door.
struct st_BetInfoCaiCan {
  static st_BetInfoCaiCan parse(MessageBuffer& buffer);

  int door = 0;
  std::vector<st_XocDiaBetInfo> bets;
};

}  // namespace cardhall
