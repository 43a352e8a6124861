#include "app/Wiring.h"
#include "core/CoreEvents.h"
#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "games/xocdia_taixiu/taixiu/MiniGameController.h"
#include "games/xocdia_taixiu/taixiu/SocketListenerMiniGame.h"
#include "lobby/LobbyEvents.h"
#include "lobby/SocketListener.h"

namespace cardhall {

void connectMiniGame() {
  auto& controller = MiniGameController::getInstance();
  controller.createLobbyListener = [] { return make<SocketListener>(); };
  // The logout has closed the connection that the boards spoke on.
  CoreEvents::getInstance().loggedOut.connect([&controller] { controller.closeBoards(); });

  auto& dispatcher = MiniGameEvents::getInstance();
  dispatcher.packetReceived.connect(receiveMiniGameNotice);
  // On its own server the mini game asks for its roll instead of the lobby's configuration.
  dispatcher.loggedIn.connect([&controller] { controller.sendReqGameInfo(controller.getGameName()); });

  auto& lobby = LobbyEvents::getInstance();
  lobby.miniGameHostEntered.connect([](Node& screen) { MiniGameButton::getInstace().addToParent(screen); });
  lobby.miniGameButtonShown.connect([](bool isShown) { MiniGameButton::getInstace().setVisible(isShown); });
}

}  // namespace cardhall
