/*
 * Asks the portal to log out and clears the local session only once it agrees. A busy overlay
 * covers the wait, and its ticket travels with the request so that the answer ends the right one.
 */
#include "core/portal/ApiAuthen.h"

#include "core/CoreEvents.h"
#include "core/config/ConfigLoader.h"
#include "core/model/UserVO.h"
#include "core/portal/ApiPortal.h"

namespace cardhall {
namespace {

constexpr float kLogoutWait = 15;

}  // namespace

void ApiAuthen::logoutThen(Callback onLoggedOut) {
  const WaitTicket wait = CoreEvents::getInstance().startWaiting(kLogoutWait);
  ApiPortal(ApiPortal::kAuthen, "logout")
      .sendRequest([wait, onLoggedOut = std::move(onLoggedOut)](const PortalAnswer& answer) {
        // Runs first, so that onLoggedOut finds the local logout already done.
        onLogoutResponse(answer, wait);
        if (answer.isSuccess() && onLoggedOut) onLoggedOut();
      });
}

void ApiAuthen::onLogoutResponse(const PortalAnswer& answer, WaitTicket wait) {
  const CoreEvents& events = CoreEvents::getInstance();
  events.endWaiting(wait);
  if (answer.isSuccess()) {
    UserVO::logout();
    events.badgesChanged.emit();
  } else if (answer.isReadable && !answer.reportExpiredToken()) {
    // Reached only for a readable refusal that is not an expired token.
    events.messageRaised.emit(ConfigLoader::CFS("c_lo_1"), {});
  }
}

}  // namespace cardhall
