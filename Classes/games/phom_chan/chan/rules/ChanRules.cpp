/*
 * Decides eating by number and suit, and turns foul codes into text keys after a range check.
 */
#include "games/phom_chan/chan/rules/ChanRules.h"

namespace cardhall {

// Two empty cards share number 9 and property 3, so isCa fails for them, as isChan does.
bool ChanRules::checkCanEat(ChanCard mine, ChanCard last) { return mine.isCa(last) || mine.isChan(last); }

std::string ChanRules::getFoulTextKey(int code) {
  if (code < 1 || code > kFoulCount) return {};
  return "chan_foul_" + std::to_string(code);
}

}  // namespace cardhall
