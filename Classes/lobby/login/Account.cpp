#include "lobby/login/Account.h"

#include <optional>

#include "core/host/ModelLocator.h"
#include "core/model/EmailVO.h"
#include "core/model/JsonGold.h"
#include "core/model/NewsVO.h"
#include "core/model/PaymentVO.h"
#include "core/portal/ApiPayment.h"
#include "ui/dialogs/DialogUtil.h"
#include "ui/dialogs/WaitingScreen.h"

namespace cardhall::account {
namespace {

std::string tokenIn(const Json& data) { return data["session"]["token"].asString(); }

// Numbers the requests. Those before `firstAwaited` were given up on: their wait ran out before a newer one was sent.
int lastRequest = 0;
int firstAwaited = 0;
// The session in which the stored token's check was sent, while its answer is awaited.
std::optional<int> tokenCheckSession;

}  // namespace

ApiPortal createRequest(std::string_view method, LoginType type, std::string_view userName, std::string_view password) {
  const ModelLocator& device = ModelLocator::getInstance();
  return ApiPortal(ApiPortal::kAuthen, method)
      .putParams("username", userName)
      .putParams("password", password)
      .putParams("gcm", UserVO::getGCMToken())
      .putParams("type", static_cast<int>(type))
      .putParams("osname", device.getDeviceName())
      .putParams("osversion", device.getVersionOS());
}

void send(const ApiPortal& request, float waitSeconds, ApiPortal::Handler onAnswer, ApiPortal::Handler onLateAnswer) {
  const int number = ++lastRequest;
  // An answer that comes after the client gave up on it, once the player has tried again, would undo the newer attempt
  // and stop its busy overlay. Requests sent while one is still awaited (a host that answers one tap twice) all count.
  if (!WaitingScreen::isWaiting()) firstAwaited = number;
  const WaitTicket wait = WaitingScreen::startWaitingScreen(waitSeconds);
  request.sendRequest([number, wait, onAnswer = std::move(onAnswer),
                       onLateAnswer = std::move(onLateAnswer)](const PortalAnswer& answer) {
    if (number < firstAwaited) {
      if (onLateAnswer) onLateAnswer(answer);
      return;
    }
    WaitingScreen::stopWaitingScreen(wait);
    onAnswer(answer);
  });
}

void checkStoredToken(float waitSeconds, ApiPortal::Handler onAnswer) {
  tokenCheckSession = Session::current().number;
  send(ApiPortal(ApiPortal::kAuthen, "get_info"), waitSeconds,
       [onAnswer = std::move(onAnswer)](const PortalAnswer& answer) {
         tokenCheckSession.reset();
         onAnswer(answer);
       });
}

void takeStoredTokenAsLogin() {
  const std::optional<int> checkedIn = std::exchange(tokenCheckSession, std::nullopt);
  if (!checkedIn || *checkedIn != Session::current().number) return;
  // The game server's handshake is this session's login now. The check's answer, if it comes, is the session's that
  // stood before: it would run the login over the lobby a second time.
  Session::advance();
}

void explainRefusal(const PortalAnswer& answer, int knownCode, std::string_view textKey) {
  if (answer.code == knownCode) return showMessage(textKey);
  DialogUtil::showMessageDialog(answer.message);
}

bool hasFailed(const PortalAnswer& answer) {
  return !answer.isDelivered || (answer.isSuccess() && tokenIn(answer.data).empty());
}

void openSession(const Json& data) {
  Session::advance();
  const Json& user = data["user_info"];
  UserVO::userId = data["session"]["user_id"].asInt();
  UserVO::name = user["displayName"].asString();
  UserVO::avatarId = user["avtId"].asInt();
  UserVO::setGold(readGold(user["gold"]));
  UserVO::loginType = static_cast<LoginType>(user["type"].asInt());
  UserVO::currentGameId = user["cid"].asString();
  UserVO::storeUserName(UserVO::name);
  UserVO::storeAvatarId(UserVO::avatarId);
  UserVO::setToken(tokenIn(data));

  NewsVO::updateJSON(data);
  EmailVO::updateJSON(data);
  PaymentVO::updateByJSON(data["conf"].asString());
  // Store purchases of this player that the portal never settled, in an earlier session or an earlier run.
  ApiPayment::resendKeptReceipts();
}

}  // namespace cardhall::account
