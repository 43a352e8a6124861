/*
 * Keeps handles to the payment panels laid over a screen and switches the touch blocker that goes
 * with them. A panel that closes reports through comeBack, while removePanels takes them all away
 * at once.
 */
#include "lobby/PaymentGuiDelegate.h"

#include "core/config/ConfigLoader.h"
#include "lobby/LobbyEvents.h"
#include "ui/dialogs/MessageTipUtil.h"
#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

PaymentGuiDelegate::PaymentGuiDelegate() : blocker_(addChild(TouchLayer::create(true, priority::kLobbyBlocker))) {
  setTouchLayer(false);
}

void PaymentGuiDelegate::comeBack() {
  setTouchLayer(false);
  onComeBack();
}

void PaymentGuiDelegate::addPanel(Ref<Node> panel) {
  // Panels remove themselves without telling this list, so handles that have gone empty are
  // dropped before the next is added.
  std::erase_if(panels_, [](const Handle<Node>& closed) { return !closed; });
  panels_.emplace_back(addChild(std::move(panel)));
}

void PaymentGuiDelegate::removePanels() {
  // The member is emptied before the loop, so a panel that reaches back here while it is removed
  // cannot disturb the iteration.
  for (const Handle<Node>& panel : std::exchange(panels_, {})) {
    if (panel) panel->removeFromParent();
  }
  setTouchLayer(false);
}

void PaymentGuiDelegate::offerPackages() {
  if (ConfigLoader::getInstance().getRemoteConfig().isInAppPurchaseDisabled) {
    showTip("c_m122");
  } else {
    LobbyEvents::getInstance().packagesRequested.emit(*this);
  }
}

}  // namespace cardhall
