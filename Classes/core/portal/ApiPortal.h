// One signed request to the web portal.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "core/model/Session.h"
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

  // The request starts with the parameters that every request has: version, platform, device, token and `callId`. It
  // belongs to the session that stands now, or to `asker`, whose token it carries.
  ApiPortal(std::string_view path, std::string_view methodName, std::uint32_t callId = callIdFromClock());
  ApiPortal(std::string_view path, std::string_view methodName, Session asker,
            std::uint32_t callId = callIdFromClock());

  // A key that is there already keeps its first value.
  ApiPortal& putParams(std::string_view key, std::string_view value);
  ApiPortal& putParams(std::string_view key, std::int64_t value) { return putParams(key, std::to_string(value)); }

  std::string getUrl() const { return buildUrl(Secrets::Sent); }
  // `onAnswer` is called once, whether or not the portal could be reached, while the request's session stands. Once the
  // player has logged out, or another login has opened a session, the answer is no longer this player's: it is left
  // out.
  void sendRequest(Handler onAnswer) const;
  // As sendRequest, but `onAnswer` is called whichever session stands by then: for what outlives the request's session
  // (a paid receipt's bookkeeping) and the rare answer that a later session may take as its own. `onAnswer` itself
  // must change nothing of another session's.
  void sendRequestAcrossSessions(Handler onAnswer) const;

  // Notes in the user defaults whether the portal took the push token.
  static void onResponseGCM(const PortalAnswer& answer);

 private:
  enum class Secrets { Sent, LeftOut };

  static std::uint32_t callIdFromClock();
  std::string buildUrl(Secrets secrets) const;
  std::string signature() const;

  Session session_;
  std::string path_;
  // In the order in which they are signed.
  std::map<std::string, std::string> params_;
};

}  // namespace cardhall
