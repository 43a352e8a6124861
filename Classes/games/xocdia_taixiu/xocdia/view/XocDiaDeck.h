// A chair of the Xoc Dia table: what its player has bet on each door, and how the game went for them.
#pragma once

#include <map>

#include "games/table/betting/BettingSeat.h"
#include "games/xocdia_taixiu/xocdia/rules/XocDiaDoor.h"
#include "ui/table/BonusNum.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall {

class XocDiaDeck : public BettingSeat {
 public:
  static Ref<XocDiaDeck> create(const st_PlayerFull& player, bool isOwn) { return make<XocDiaDeck>(player, isOwn); }
  using BettingSeat::BettingSeat;

  Gold getBet(XocDiaDoor door) const { return bets_.contains(door) ? bets_.at(door) : 0; }
  void setBet(XocDiaDoor door, Gold amount) { bets_[door] = std::max<Gold>(amount, 0); }
  void resetBet() { bets_.clear(); }
  // For the start of a game, and for its end.
  void reload();

  // For gold that is still flying here.
  void creditLater(Gold amount, float seconds);
  // Shows what the game has won or lost, and leaves the gold as it is.
  void addMoneyFx(Gold amount);

 private:
  std::map<XocDiaDoor, Gold> bets_;
};

// One class serves the player's own chair and the others: it is told which it is.
using XocDiaOwnerDeck = XocDiaDeck;
using XocDiaOppDeck = XocDiaDeck;

using XocDiaBonusNum = BonusNum;
// Made with a look in money digits that stays blank for its first second. The table counts in the shared look.
using XocDiaCountDownEffect = CountDownEffect;

}  // namespace cardhall
