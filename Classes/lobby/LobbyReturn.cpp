/*
 * Explains to the player why a table was left, and takes the way back to the root scene. The
 * reason waits in RoomVO::outRoomReason and is looked up first among those that end the
 * connection, then among those that cost only the seat. An empty key means that a lookup does not
 * know the reason.
 */
#include "lobby/LobbyReturn.h"

#include <array>

#include "com/security/network/SocketEV.h"
#include "core/config/ConfigLoader.h"
#include "core/host/ModelLocator.h"
#include "core/model/RoomVO.h"
#include "engine/scene/Director.h"
#include "ui/dialogs/DialogUtil.h"

namespace cardhall {
namespace {

// For the reasons that only cost the player the seat.
std::string_view seatLostKey(int reason) {
  switch (reason) {
    case 0: return "c_m2002_2";
    case 1: return "c_m2002_3";
    case 2: return "c_m2002_4";
    case 6:
    case 10: return "c_m2002_6";
    default: return {};
  }
}

std::string_view connectionEndedKey(int reason) {
  switch (reason) {
    case kKickedWithoutReason:
    case 3:
    case 4:
    case 5:
    case 7:
    case 9: return "c_m2002_5";
    default: return kickMessageKey(reason);
  }
}

}  // namespace

std::string_view kickMessageKey(int reason) {
  static constexpr std::array<std::string_view, 7> kServerKicks{"c_m1016", "c_m1024", "c_m1025", "c_m1026",
                                                                "c_m1027", "c_m1028", "c_m1029"};
  if (reason == kKickedByTable) return "c_m2005_2";
  // Seven reasons in a row have a text; the check keeps the index below within 0 to 6.
  if (reason < RoomVO::kFirstServerKick || reason >= RoomVO::kFirstServerKick + std::ssize(kServerKicks)) return {};
  return kServerKicks[reason - RoomVO::kFirstServerKick];
}

void explainLeaveReason(Callback disconnect) {
  // Taking the reason also clears it, so a second call explains nothing.
  const int reason = std::exchange(RoomVO::outRoomReason, RoomVO::kNoReason);
  // `disconnect` goes along with this message only; for a lost seat or an unknown reason it is
  // dropped uncalled.
  if (const auto key = connectionEndedKey(reason); !key.empty()) return showMessage(key, std::move(disconnect));
  if (const auto key = seatLostKey(reason); !key.empty()) {
    // An operator silences a reason by giving it a blank text.
    if (std::string text = ConfigLoader::CFS(key); text.size() > 1) DialogUtil::showMessageDialog(std::move(text));
  }
}

void leaveGameServer() {
  SocketEV::getInstance().disconnect();
  // Drops a reason that nobody has explained, so that it does not turn up after the next table.
  RoomVO::outRoomReason = RoomVO::kNoReason;
  ModelLocator::getInstance().closeKeyboard();
  Director::getInstance().popToRootScene();
}

}  // namespace cardhall
