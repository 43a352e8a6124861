// The few rules of Chan that the client applies itself. Legal plays, the win and the score are the server's.
#pragma once

#include <string_view>

#include "games/phom_chan/chan/rules/ChanCard.h"

namespace cardhall {

class ChanRules {
 public:
  ChanRules() = delete;

  // Whether a card of the hand may eat the last card on the table. False when either is no card.
  static bool checkCanEat(ChanCard mine, ChanCard last);
  // The name of the foul that the server reports with a throw or an eat; empty for 0 (none) and for an unknown code.
  static std::string_view getErrorMessageByErrorCode(int code);
};

}  // namespace cardhall
