/*
 * Offers three ways to log in and reports the outcome through signals. The password login and the
 * stored token's check both answer to onLoginResponse; the social login goes to the host first,
 * returns through platformCallBack and answers to onFacebookLoginResponse. Both handlers open the
 * session before they emit loggedIn, so whoever listens can read the player's data at once.
 */
#include "lobby/login/LoginLayout.h"

#include "core/host/FacebookInterface.h"
#include "core/host/PlatformInterface.h"
#include "lobby/login/Account.h"
#include "lobby/login/AccountBox.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kRegister = "contentUI/common/login/btn-dangKy.png";
constexpr std::string_view kLogin = "contentUI/common/login/button_dangnhap.png";
constexpr std::string_view kSocialLogin = "contentUI/common/login/button_facebook.png";
}  // namespace art

// The constructor registers platformCallBack under this id and onFaceboolBtnClicked passes the
// same one to the host, so the two uses must stay equal.
constexpr int kSocialCallbackId = 2;
constexpr int kLoginRefused = -24;
constexpr float kTokenWait = 10;
constexpr AccountBoxStyle kBoxStyle{.size = {284, 64}};

void openSessionWithAvatar(const Json& data) {
  account::openSession(data);
  UserVO::avatarURL = data["user_info"]["avtUrl"].asString();
}

}  // namespace

LoginLayout::LoginLayout() {
  const auto menu = addMenu(*this);
  const auto addButton = [&menu](std::string_view picture, float x, Callback callback) {
    menu->addAt(ButtonUtil::createButtonWithImage(picture, color::kGrey, std::move(callback)), anchor::kBottomLeft,
                {x, 5});
  };
  addButton(art::kRegister, 0, [this] { registerClicked.emit(); });
  addButton(art::kLogin, 787, [this] { onLoginBtnClicked(); });
  addButton(art::kSocialLogin, 997, [this] { onFaceboolBtnClicked(); });

  userName_ = addAt(createAccountBox(kBoxStyle, "c_m21", InputMode::Text), anchor::kBottomLeft, {206, 17});
  password_ = addAt(createAccountBox(kBoxStyle, "c_m22", InputMode::Password), anchor::kBottomLeft, {500, 17});

  PlatformInterface::getIns().registerDelegate(kSocialCallbackId, this, &LoginLayout::platformCallBack);
}

void LoginLayout::clear() {
  userName_->setText("");
  password_->setText("");
}

void LoginLayout::checkToken() {
  // Without a stored token no request goes out and no signal fires; the form simply stays as it
  // is.
  if (UserVO::getToken().empty()) return;
  account::checkStoredToken(kTokenWait, guarded(this, &LoginLayout::onLoginResponse),
                            guarded(this, [this] { tokenConfirmedLate.emit(); }));
}

void LoginLayout::onLoginBtnClicked() {
  const std::string userName = userName_->getText();
  const std::string password = password_->getText();
  if (userName.empty() || password.empty()) return showMessage("c_m23");

  account::sendLogin(
      account::createRequest("login", LoginType::Account, StringUtil::trim(userName), StringUtil::trim(password)),
      guarded(this, &LoginLayout::onLoginResponse));
}

// Serves the typed login and the token check alike. A request that failed emits loginFailed, on
// which LoginView drops the stored token; a readable refusal is explained and then logs out; an
// answer that fits no branch changes nothing.
void LoginLayout::onLoginResponse(const PortalAnswer& answer) {
  if (account::hasFailed(answer)) {
    showMessage("c_m12a");
    loginFailed.emit();
  } else if (answer.isSuccess()) {
    openSessionWithAvatar(answer.data);
    loggedIn.emit();
  } else if (answer.isReadable) {
    account::explainRefusal(answer, kLoginRefused, "c_m32");
    UserVO::logout();
  }
}

void LoginLayout::onFaceboolBtnClicked() {
  // Recorded before the host is asked, so that its answer is measured against this request's
  // session and not an earlier one's.
  socialAsker_ = Session::current();
  FacebookInterface::login(kSocialCallbackId);
}

void LoginLayout::platformCallBack(const std::string& json) {
  // The host's answer is the session's that asked: once the player has signed in another way, or logged out, it would
  // sign a guest in over them.
  if (socialAsker_ && !socialAsker_->isCurrent()) return;
  const Json answer = Json::parse(json);
  const std::string socialToken = answer["token"].asString();
  // Both are required: another status, or an opened one without a token, ends the attempt with no
  // message and no request to the portal.
  if (answer["status"].asString() != "OPENED" || socialToken.empty()) return;

  // Name and password stay empty because the host's token takes their place.
  account::sendLogin(account::createRequest("login", LoginType::Social, "", "").putParams("token", socialToken),
                     guarded(this, &LoginLayout::onFacebookLoginResponse));
}

// Unlike onLoginResponse, a failure here emits no loginFailed and a refusal doesn't log out, so
// neither makes LoginView clear a stored token.
void LoginLayout::onFacebookLoginResponse(const PortalAnswer& answer) {
  if (account::hasFailed(answer)) {
    showMessage("c_m12a");
  } else if (answer.isSuccess()) {
    openSessionWithAvatar(answer.data);
    // Set before loggedIn is emitted, so that its listeners already see the social login type.
    UserVO::loginType = LoginType::Social;
    loggedIn.emit();
    const bool isFirstLogin = answer.data["in"].asDouble() != 0;
    if (isFirstLogin) FacebookInterface::onRegister();
  } else if (answer.isReadable) {
    account::explainRefusal(answer, kLoginRefused, "c_m32");
  }
}

}  // namespace cardhall
