/*
 * Turns an HTTP response from the portal into a result code, a message and data, and reacts to
 * refusals by emitting messageRaised on CoreEvents. A failed exchange gives a default answer,
 * whose missing code counts neither as a success nor as an expired token.
 */
#include "core/portal/PortalAnswer.h"

#include "core/CoreEvents.h"
#include "core/config/ConfigLoader.h"
#include "engine/http/HttpClient.h"

namespace cardhall {
namespace {

// A code such as 0.5 must not pass for 0.
std::optional<int> readCode(const Json& code) {
  if (!code.isNumber() || code.asDouble() != code.asInt()) return std::nullopt;
  return code.asInt();
}

}  // namespace

PortalAnswer PortalAnswer::read(const HttpResponse& response) {
  if (!response.isSucceed) return {};
  const Json body = Json::parse(response.body);
  return {.isDelivered = true,
          .isReadable = body.isObject(),
          .code = readCode(body["ec"]),
          .message = body["msg"].asString(),
          .data = body["da"]};
}

bool PortalAnswer::succeededOrReport() const {
  // Expiry is tried first and ends the chain, so code -7 raises one dialog instead of two.
  if (isReadable && !isSuccess() && !reportExpiredToken()) showMessage();
  return isSuccess();
}

void PortalAnswer::showMessage() const { CoreEvents::getInstance().messageRaised.emit(message, {}); }

bool PortalAnswer::reportExpiredToken() const {
  if (!isTokenExpired()) return false;
  CoreEvents::getInstance().messageRaised.emit(ConfigLoader::CFS("c_m1012"),
                                               [] { CoreEvents::getInstance().tokenExpiryAcknowledged.emit(); });
  return true;
}

}  // namespace cardhall
