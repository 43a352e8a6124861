// The root screen: the game picker, under either the account form or the player's header.
#pragma once

#include "lobby/PaymentGuiDelegate.h"

namespace cardhall {

class Button;
class LoginLayout;
class LoginMenu;
class NotifyMessage;
class RoomProfile;
class SceneCommon;

// It listens to CoreEvents by itself for a logout, an expired token and the end of a payment.
class LoginView : public PaymentGuiDelegate {
 public:
  static constexpr int LOGIN_VIEW_TAG = 1;
  static constexpr int MENU_BUTTON_PRIORITY = -1001;

  // False while the top-up or the exchange covers the screen; they set it again when they close.
  static inline bool isOnListGame = true;

  // The first call loads the text table. The launch's sheets and the catalogue must be there by then.
  static LoginView& getInstance();
  // The scene at the bottom of the stack. Once it runs, the preloader starts.
  static Ref<SceneCommon> scene();
  LoginView();

  // For a connection that has ended: pops back to this screen, if need be, and explains RoomVO::outRoomReason.
  static void returnFromServer();
  // The OK of the dialog that says that the login has expired.
  static void onLogoutComplete();

  void showLogin();
  void joinVendorPayment();
  // Opens the news for a player who is logged in, unless they are open.
  static void openNotify();
  LoginMenu& getLoginMenu() const { return *loginMenu_; }

  void keyBackClicked() override;

 private:
  void onEnter() override;
  void onEnterTransitionDidFinish() override;
  void onExit() override { setTouchLayer(false); }

  void addButtons();
  void addAccountForm();
  void onPreloadComplete();
  void restartTicker();

  static void explainLeaveReason();

  void onRegister();
  void onLoginSuccess();
  void onRegisterSuccess();
  void onTokenConfirmedLate();
  void onTokenLoginFailed();
  void showInfo();
  void showPlayerControls(bool isLoggedIn);

  void onChargeBtnClicked();
  void onExchangeBtnClicked();

  bool isFirstEntry_ = true;
  Ref<LoginMenu> loginMenu_;
  Ref<LoginLayout> accountForm_;
  Ref<RoomProfile> header_;
  Ref<Button> chargeButton_;
  Ref<Button> exchangeButton_;
  Ref<NotifyMessage> ticker_;
};

}  // namespace cardhall
