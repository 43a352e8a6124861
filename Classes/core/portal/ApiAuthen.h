// The portal's logout.
#pragma once

#include "core/portal/PortalAnswer.h"

namespace cardhall {

struct ApiAuthen {
  // The account host, from the remote configuration. Only the unsigned requests for notices go there.
  static inline std::string domain;

  static void logout();
  static void onLogoutResponse(const PortalAnswer& answer);
};

}  // namespace cardhall
