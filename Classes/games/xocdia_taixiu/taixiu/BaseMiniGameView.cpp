#include "games/xocdia_taixiu/taixiu/BaseMiniGameView.h"

#include "com/security/network/SocketEV.h"
#include "core/model/RoomVO.h"
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"

namespace cardhall {

BaseMiniGameView::BaseMiniGameView(std::string name, Color color, int opacity)
    : ColorLayer(color, opacity), name_(std::move(name)) {}

// Only on its own connection is the board the watchdog's delegate, and the reason for the connection. A connection
// that has ended already, by a kick for one, keeps the reason that it ended with.
BaseMiniGameView::~BaseMiniGameView() {
  auto& transport = SocketEV::getInstance();
  if (!transport.isMiniGame()) return;
  DisconnectDetector::getInstance().removeDelegate();
  if (!transport.isConnecting()) return;
  RoomVO::outRoomReason = RoomVO::kClosedByClient;
  transport.disconnect();
}

// On its own connection the board asks once the login is through.
void BaseMiniGameView::onEnter() {
  ColorLayer::onEnter();
  if (!SocketEV::getInstance().isMiniGame()) MiniGameController::getInstance().sendReqGameInfo(name_);
}

void BaseMiniGameView::onExit() {
  MiniGameController::getInstance().sendUnregister(name_);
  ColorLayer::onExit();
}

}  // namespace cardhall
