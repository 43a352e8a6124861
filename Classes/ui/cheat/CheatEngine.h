// The developers' requests for money and prepared deals. It is for the server to honour or ignore them.
#pragma once

#include <cstdint>
#include <string_view>

#include "com/security/network/Gold.h"

namespace cardhall::CheatEngine {

void cheatMoney(Gold amount);
void cheatLevel(std::int64_t level);
// A preset of the connected game, if that is Mau Binh, Tien Len or Ba Cay.
void cheatCard(int preset);
// A preset of Phom ("Ta La"), whatever the game.
void cheatCardTL(int preset);

// Acts on a chat line that is "-gold AMOUNT" or "-cPRESET".
void sendCheatCode(std::string_view text);

}  // namespace cardhall::CheatEngine
