// The portal's logout.
#pragma once

#include "core/CoreEvents.h"
#include "core/portal/PortalAnswer.h"
#include "engine/base/Object.h"

namespace cardhall {

struct ApiAuthen {
  // The account host, from the remote configuration. Only the unsigned requests for notices go there.
  static inline std::string domain;

  static void logout() { logoutThen({}); }
  // `onLoggedOut` is called once the portal has ended the session, and not otherwise.
  static void logoutThen(Callback onLoggedOut);
  // `wait` is the busy overlay of the request, which the answer ends unless a newer one has replaced it.
  static void onLogoutResponse(const PortalAnswer& answer, WaitTicket wait = 0);
};

}  // namespace cardhall
