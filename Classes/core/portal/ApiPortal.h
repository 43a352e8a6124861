// One signed request to the web portal.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/portal/PortalAnswer.h"

namespace cardhall {

//   ApiPortal(ApiPortal::kNews, "get_news_detail")
//       .putParams("new_id", id)
//       .sendRequest(guarded(this, &EmailView::onDetail));
class ApiPortal {
 public:
  using Handler = std::function<void(const PortalAnswer&)>;

  static constexpr std::string_view kAuthen = "mapi/authen";
  static constexpr std::string_view kPayment = "mapi/payment";
  static constexpr std::string_view kAward = "mapi/award";
  static constexpr std::string_view kNews = "mapi/news";
  static constexpr std::string_view kMiniGame = "mapi/minigame";

  // The portal's host, from the remote configuration.
  static inline std::string domain;

  // The request starts with the parameters that every request has: version, platform, device, token and `callId`.
  ApiPortal(std::string_view path, std::string_view methodName, std::uint32_t callId = callIdFromClock());

  // A key that is there already keeps its first value.
  ApiPortal& putParams(std::string_view key, std::string_view value);
  ApiPortal& putParams(std::string_view key, std::int64_t value) { return putParams(key, std::to_string(value)); }

  std::string getUrl() const { return buildUrl(Secrets::Sent); }
  // `onAnswer` is called once, whether or not the portal could be reached.
  void sendRequest(Handler onAnswer) const;

  // Wraps an answer handler so that it is left out once the player has logged out or another session has begun: the
  // answer came after the client gave up on it, and is no longer this player's.
  static Handler forThisSession(Handler onAnswer);

  // Notes in the user defaults whether the portal took the push token.
  static void onResponseGCM(const PortalAnswer& answer);

 private:
  enum class Secrets { Sent, LeftOut };

  static std::uint32_t callIdFromClock();
  std::string buildUrl(Secrets secrets) const;
  std::string signature() const;

  std::string path_;
  // In the order in which they are signed.
  std::map<std::string, std::string> params_;
};

}  // namespace cardhall
