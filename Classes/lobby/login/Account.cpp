#include "lobby/login/Account.h"

#include <map>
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

// The stored token's check, while its answer is awaited.
struct TokenCheck {
  // The session in which it was sent.
  int askedIn = 0;
  // The session that the player opened by going on with the token before the check answered.
  std::optional<int> takenOverBy;
};
std::optional<TokenCheck> tokenCheck;

// The logins awaiting their answers, by request number, each with the session in which it was sent. The answer to one
// of a session that has ended never comes (ApiPortal::sendRequest), so it no longer counts.
int lastLogin = 0;
std::map<int, int> awaitedLogins;

bool isLoginAwaited() {
  const int standing = Session::current().number;
  std::erase_if(awaitedLogins, [standing](const auto& login) { return login.second != standing; });
  return !awaitedLogins.empty();
}

// The busy overlay of `send`, and the answer's way past it.
ApiPortal::Handler awaitUnderOverlay(float waitSeconds, ApiPortal::Handler onAnswer, ApiPortal::Handler onLateAnswer) {
  const int number = ++lastRequest;
  // An answer that comes after the client gave up on it, once the player has tried again, would undo the newer attempt
  // and stop its busy overlay. Requests sent while one is still awaited (a host that answers one tap twice) all count.
  if (!WaitingScreen::isWaiting()) firstAwaited = number;
  const WaitTicket wait = WaitingScreen::startWaitingScreen(waitSeconds);
  return [number, wait, onAnswer = std::move(onAnswer),
          onLateAnswer = std::move(onLateAnswer)](const PortalAnswer& answer) {
    if (number < firstAwaited) {
      if (onLateAnswer) onLateAnswer(answer);
      return;
    }
    WaitingScreen::stopWaitingScreen(wait);
    onAnswer(answer);
  };
}

// The token that the session which stands goes on with, confirmed by the portal.
bool confirmsTheStoredToken(const PortalAnswer& answer) {
  const std::string token = UserVO::getToken();
  return answer.isSuccess() && !token.empty() && tokenIn(answer.data) == token;
}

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
  request.sendRequest(awaitUnderOverlay(waitSeconds, std::move(onAnswer), std::move(onLateAnswer)));
}

void sendLogin(const ApiPortal& request, ApiPortal::Handler onAnswer) {
  const int login = ++lastLogin;
  awaitedLogins.emplace(login, Session::current().number);
  send(
      request, kFormWait,
      [login, onAnswer = std::move(onAnswer)](const PortalAnswer& answer) {
        awaitedLogins.erase(login);
        onAnswer(answer);
      },
      [login](const PortalAnswer&) { awaitedLogins.erase(login); });
}

void checkStoredToken(float waitSeconds, ApiPortal::Handler onAnswer, Callback onLateConfirmation) {
  tokenCheck = TokenCheck{.askedIn = Session::current().number};
  // A login that the player sent since is the one to sign them in: the check's answer would lay the stored token's
  // player under it. Its overlay still ends.
  ApiPortal::Handler unlessALoginIsAwaited = [onAnswer = std::move(onAnswer)](const PortalAnswer& answer) {
    if (!isLoginAwaited()) onAnswer(answer);
  };
  // Its own session's guard would leave out the answer once the player has gone on with the token, and that session
  // is the one that is to have it.
  ApiPortal(ApiPortal::kAuthen, "get_info")
      .sendRequestAcrossSessions([awaited = awaitUnderOverlay(waitSeconds, std::move(unlessALoginIsAwaited), {}),
                                  onLateConfirmation = std::move(onLateConfirmation)](const PortalAnswer& answer) {
        const std::optional<TokenCheck> check = std::exchange(tokenCheck, std::nullopt);
        if (!check) return;
        const int standing = Session::current().number;
        if (check->askedIn == standing) return awaited(answer);
        // The rest of the login has run already, from the game server's handshake: only what the portal alone knows
        // is still missing. A logout or another login since has ended that session, and the answer with it.
        if (check->takenOverBy != standing || isLoginAwaited() || !confirmsTheStoredToken(answer)) return;
        // Before the game server has named the player, the kept receipts would not know whose to send.
        if (UserVO::userId == 0) UserVO::userId = answer.data["session"]["user_id"].asInt();
        fillWhatOnlyThePortalKnows(answer.data);
        onLateConfirmation();
      });
}

void takeStoredTokenAsLogin() {
  if (!tokenCheck || tokenCheck->takenOverBy || tokenCheck->askedIn != Session::current().number) return;
  // The game server's handshake is this session's login now. The check's answer, if it comes, must not run the login
  // over the lobby a second time, nor may anything else that the session before had asked for.
  Session::advance();
  tokenCheck->takenOverBy = Session::current().number;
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
  // The session before may have ended without a logout (a login over the stored token's), and its lists with it.
  NewsVO::logout();
  EmailVO::logout();
  const Json& user = data["user_info"];
  UserVO::userId = data["session"]["user_id"].asInt();
  UserVO::name = user["displayName"].asString();
  UserVO::avatarId = user["avtId"].asInt();
  UserVO::setGold(readGold(user["gold"]));
  UserVO::currentGameId = user["cid"].asString();
  UserVO::storeUserName(UserVO::name);
  UserVO::storeAvatarId(UserVO::avatarId);
  UserVO::setToken(tokenIn(data));
  fillWhatOnlyThePortalKnows(data);
}

void fillWhatOnlyThePortalKnows(const Json& data) {
  UserVO::loginType = static_cast<LoginType>(data["user_info"]["type"].asInt());
  NewsVO::updateJSON(data);
  EmailVO::updateJSON(data);
  PaymentVO::updateByJSON(data["conf"].asString());
  // Store purchases of this player that the portal never settled, in an earlier session or an earlier run.
  ApiPayment::resendKeptReceipts();
}

}  // namespace cardhall::account
