// The login form, and the three ways in: name and password, the social login, and the token of an earlier login.
#pragma once

#include <optional>
#include <string>

#include "core/model/Session.h"
#include "engine/base/Signal.h"
#include "engine/scene/Node.h"

namespace cardhall {

class EditBox;
struct PortalAnswer;

class LoginLayout : public Node {
 public:
  static Ref<LoginLayout> create() { return make<LoginLayout>(); }
  LoginLayout();

  // Logs in with the stored token, if there is one.
  void checkToken();
  void clear();

  // The login scene hears these three (LoginLayoutDelegate).
  // By then the data model is filled and the token stored.
  Signal<> loggedIn;
  // The portal could not be asked about a password or a token.
  Signal<> loginFailed;
  // The stored token's check answered only after the player had gone on with the token: what only its answer brings is
  // in the data model now, and nothing else of a login is to run again.
  Signal<> tokenConfirmedLate;
  Signal<> registerClicked;

 private:
  void onLoginBtnClicked();
  void onLoginResponse(const PortalAnswer& answer);
  void onFaceboolBtnClicked();
  void platformCallBack(const std::string& json);
  void onFacebookLoginResponse(const PortalAnswer& answer);

  Ref<EditBox> userName_;
  Ref<EditBox> password_;
  // The session that last asked the host for a social login.
  std::optional<Session> socialAsker_;
};

}  // namespace cardhall
