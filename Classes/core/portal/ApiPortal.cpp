/*
 * Assembles a signed GET request and hands its parsed answer to the caller. The constructor puts
 * in the common parameters, callers add their own, and the URL is built from the sorted map at
 * sending time. The signature covers every parameter, including one that is not sent itself.
 * sendRequest() ties the handler to the request's session before passing it on.
 */
#include "core/portal/ApiPortal.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>

#include "core/config/Deployment.h"
#include "core/crypto/Crypto.h"
#include "core/host/Host.h"
#include "core/model/UserVO.h"
#include "core/text/Hex.h"
#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"
#include "engine/storage/UserDefault.h"

namespace cardhall {
namespace {

// Signed with the other parameters, but never sent.
constexpr std::string_view kSecretKey = "k";

// The log shows these keys with empty values. A new parameter that holds something private belongs
// here too.
constexpr std::array<std::string_view, 10> kNeverLogged{"sk",      "password", "curPass", "newPass", "pin",
                                                        "iapSign", "iapToken", "token",   "gcm",     "seri"};

bool isConfidential(std::string_view key) {
  return std::find(kNeverLogged.begin(), kNeverLogged.end(), key) != kNeverLogged.end();
}

}  // namespace

ApiPortal::ApiPortal(std::string_view path, std::string_view methodName, std::uint32_t callId)
    : ApiPortal(path, methodName, Session::current(), callId) {}

ApiPortal::ApiPortal(std::string_view path, std::string_view methodName, Session asker, std::uint32_t callId)
    : session_(std::move(asker)), path_(path) {
  // As the first value of a key wins, callers cannot replace any parameter set in this
  // constructor.
  putParams(kSecretKey, Deployment::current().portalSecret);
  putParams("v", Host::current().getVersionCode());
  putParams("os", Host::kOsNumber);
  putParams("dv", UserVO::deviceId);
  putParams("sk", session_.token);
  putParams("call_id", callId);
  putParams("method", methodName);
}

// The time in microseconds, wrapped to a signed 32-bit number, without its sign.
std::uint32_t ApiPortal::callIdFromClock() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto wrapped = static_cast<std::int32_t>(now / std::chrono::microseconds(1));
  // The absolute value is taken in a wider type because the lowest 32-bit number, -2147483648, has
  // no positive counterpart in 32 bits.
  return static_cast<std::uint32_t>(std::llabs(wrapped));
}

ApiPortal& ApiPortal::putParams(std::string_view key, std::string_view value) {
  params_.emplace(key, value);
  return *this;
}

std::string ApiPortal::signature() const {
  std::string base;
  // Pairs join in key order, without a separator or percent-encoding: a=1 and b=2 give "a=1b=2".
  for (const auto& [key, value] : params_) base += fmt::format("{}={}", key, value);
  return toHex(crypto::md5(base));
}

std::string ApiPortal::buildUrl(Secrets secrets) const {
  const bool isWhole = secrets == Secrets::Sent;
  std::string query;
  for (const auto& [key, value] : params_) {
    if (key != kSecretKey)
      query += fmt::format("&{}={}", key, isWhole || !isConfidential(key) ? percentEncode(value) : "");
  }
  // The log's version leaves the signature empty as well.
  return fmt::format("http://{}/{}?{}&sig={}", domain, path_, query, isWhole ? signature() : "");
}

void ApiPortal::sendRequest(Handler onAnswer) const { sendRequestWhateverSession(session_.bind(std::move(onAnswer))); }

void ApiPortal::sendRequestWhateverSession(Handler onAnswer) const {
  log::debug("ApiPortal::sendRequest {}", buildUrl(Secrets::LeftOut));
  // The callback holds only the handler, not this object, so a temporary ApiPortal may be gone
  // when the answer comes.
  HttpClient::getInstance().get(getUrl(), [onAnswer = std::move(onAnswer)](const HttpResponse& response) {
    onAnswer(PortalAnswer::read(response));
  });
}

void ApiPortal::onResponseGCM(const PortalAnswer& answer) {
  // Any failure stores false, even over an earlier true.
  UserDefault::getInstance().setBoolForKey("sentTokenToServer", answer.isSuccess());
}

}  // namespace cardhall
