// Fetches the list of the player's mails, so that the menu's badge is right.
#pragma once

#include "core/portal/PortalAnswer.h"

namespace cardhall {

struct ApiEmail {
  static void getEmailNotify();
  static void onEmailNotifyResponse(const PortalAnswer& answer);
};

}  // namespace cardhall
