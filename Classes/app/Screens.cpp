#include "app/Wiring.h"
#include "core/CoreEvents.h"
#include "games/table/TableSlot.h"
#include "lobby/LobbyEvents.h"
#include "lobby/profile/ProfileView.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/dialogs/WaitingScreen.h"
#include "ui/table/GameProfile.h"

namespace cardhall {

// A screen that only redraws on a signal listens to it by itself, for as long as it exists.
void connectScreens() {
  auto& core = CoreEvents::getInstance();
  core.messageRaised.connect(DialogUtil::showMessageDialog);
  core.waitingStarted.connect(
      [](float seconds, WaitTicket ticket) { WaitingScreen::startWaitingScreen(seconds, ticket); });
  core.waitingEnded.connect([](WaitTicket ticket) { WaitingScreen::stopWaitingScreen(ticket); });
  core.loggedOut.connect([] { TableSlot::getInstance().close(); });

  GameProfile::profileRequested().connect(ProfileView::open);
  TableSlot::getInstance().miniGameHostCreated.connect(
      [](Node& table) { LobbyEvents::getInstance().miniGameHostEntered.emit(table); });
}

}  // namespace cardhall
