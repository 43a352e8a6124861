// What the lobby's screens need the shop and the mini game to do. The application connects each signal.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Signal.h"

namespace cardhall {

class Node;
class PaymentGuiDelegate;

// An entry of the drop-down under the login menu.
struct st_MenuSubData {
  enum class Id { SocialPage = 1, Nothing = 2, Logout = 5, ChangePassword = 6, News = 7 };

  Id id = Id::Nothing;
  bool isGreyed = false;
  // A name in "contentUI/common/login/", without ".png"; empty for no icon.
  std::string icon;
  std::string title;
  // The entry shows the number of unread notices.
  bool hasNewsBadge = false;
};

// Whoever asks also plays the click of the button.
struct LobbyEvents {
  // The news popup has this tag in its scene, by which a second one is avoided.
  static constexpr int kNewsTag = 434312;

  static LobbyEvents& getInstance() { return immortal<LobbyEvents>(); }

  // The card top-up, the award exchange or the store's packages are to be given to the host's addPanel().
  Signal<PaymentGuiDelegate&> topUpRequested;
  Signal<PaymentGuiDelegate&> exchangeRequested;
  Signal<PaymentGuiDelegate&> packagesRequested;

  // Popups to be shown over the current scene. They refresh the menus through CoreEvents::badgesChanged.
  Signal<> newsRequested;
  Signal<> mailRequested;
  Signal<> votesRequested;
  Signal<> shopRequested;
  // The drop-down is to open with its top right corner at that point of the scene.
  Signal<const std::vector<st_MenuSubData>&, Vec2 /*topRight*/> subMenuRequested;

  // The floating mini-game button is to move onto this screen.
  Signal<Node&> miniGameHostEntered;
  Signal<bool /*isShown*/> miniGameButtonShown;
};

}  // namespace cardhall
