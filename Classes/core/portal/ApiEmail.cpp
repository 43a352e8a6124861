/*
 * Requests the mail list, stores it and then signals the badges to refresh.
 */
#include "core/portal/ApiEmail.h"

#include "core/CoreEvents.h"
#include "core/model/EmailVO.h"
#include "core/portal/ApiPortal.h"

namespace cardhall {

void ApiEmail::getEmailNotify() { ApiPortal(ApiPortal::kNews, "get_news").sendRequest(onEmailNotifyResponse); }

void ApiEmail::onEmailNotifyResponse(const PortalAnswer& answer) {
  // A failed answer leaves the stored list and the badges as they were.
  if (!answer.succeededOrReport()) return;
  EmailVO::updateTileList(answer.data);
  CoreEvents::getInstance().badgesChanged.emit();
}

}  // namespace cardhall
