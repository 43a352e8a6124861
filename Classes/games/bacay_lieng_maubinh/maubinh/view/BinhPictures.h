// The numbered Mau Binh pictures that both the seats and the effects show.
#pragma once

#include <string>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBPlayerCardLogic.h"

namespace cardhall::art {

template <class Number>
std::string binhPicture(std::string_view stem, Number number) {
  return "contentUI/contentBINH/v2/" + std::string(stem) + std::to_string(static_cast<int>(number)) + ".png";
}

// An ordinary hand has none.
inline std::string binhHandKind(MBHandKind kind) { return binhPicture("cuoc_mb/mb_em_", kind); }
inline std::string binhChiKind(MBChiKind kind) { return binhPicture("cuoc_sochi/mb_cuoc_sochi_", kind); }
inline std::string binhChiHonour(MBChiKind kind) { return binhPicture("cuoc_mb/mb_eg_", kind); }
// -1 lost, 0 tied, 1 won.
inline std::string binhOutcome(int result) { return binhPicture("mb_play_", result + 1); }

}  // namespace cardhall::art
