// The few rules of Chan that the client applies itself. Legal plays, the win and the score are the server's.
#pragma once

#include <string>

#include "games/phom_chan/chan/rules/ChanCard.h"

namespace cardhall {

class ChanRules {
 public:
  // The server names a foul with a throw or an eat by a code from 1 to this.
  static constexpr int kFoulCount = 14;

  ChanRules() = delete;

  // Whether a card of the hand may eat the last card on the table. False when either is no card.
  static bool checkCanEat(ChanCard mine, ChanCard last);
  // The text key of a foul's name; empty for 0 (none) and for an unknown code.
  static std::string getFoulTextKey(int code);
};

// The table's state lives in the controller's seating; these are the rules that go with it.
using ChanGameLogic = ChanRules;

}  // namespace cardhall
