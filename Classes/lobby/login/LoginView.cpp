/*
 * Runs the lobby's root screen, which shows the game picker with either the account form or the
 * player's controls. One instance is made on first use and kept. Its constructor builds the
 * children and schedules the preloader; when that is done, the stored token is checked and the
 * ticker starts. Logins end in showInfo and logouts in showLogin, and both go through
 * showPlayerControls. After the first entry, each return to the screen closes the socket and
 * explains why the player came back.
 */
#include "lobby/login/LoginView.h"

#include "com/security/network/SocketEV.h"
#include "core/CoreEvents.h"
#include "core/host/ModelLocator.h"
#include "core/model/RoomVO.h"
#include "core/model/UserVO.h"
#include "engine/scene/Director.h"
#include "lobby/HallDecor.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyReturn.h"
#include "lobby/login/GameList.h"
#include "lobby/login/LoginLayout.h"
#include "lobby/login/LoginMenu.h"
#include "lobby/login/PreloaderUtil.h"
#include "lobby/login/RegisterLayout.h"
#include "lobby/profile/RoomProfile.h"
#include "lobby/profile/RoomProfileManager.h"
#include "ui/Kit.h"
#include "ui/shell/NotifyMessage.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kQuit = "contentUI/common/login/logout_icon.png";
}  // namespace art

constexpr int kRegisterFormZ = 1000;
constexpr float kReconnectWait = 10;
// No time passes in the first frame, so the loading screen is drawn before the loading begins.
constexpr float kAfterFirstFrame = 0.001F;

const Ref<LoginView>& instance() {
  auto& view = immortal<Ref<LoginView>>();
  if (!view) {
    // Loaded before the view is made, so the texts are there while its constructor builds the
    // children.
    ConfigLoader::getInstance().loadLookupData();
    view = make<LoginView>();
  }
  return view;
}

bool isPaymentEnabled() { return ConfigLoader::getInstance().enable_payment(); }

void onQuitBtnClicked() {
  DialogUtil::showConfirmDialog(ConfigLoader::CFS("c_m3022"), [] { Director::getInstance().end(); });
}

void onRetryConnection() { GameList::connectToGame(SocketEV::getInstance().interruptedGame, kReconnectWait); }

}  // namespace

LoginView& LoginView::getInstance() { return *instance(); }

Ref<SceneCommon> LoginView::scene() { return SceneCommon::create(instance(), LOGIN_VIEW_TAG); }

LoginView::LoginView() {
  hall::addBackdrop(*this);
  hall::addTopBar(*this);
  addAt(GameList::create(), {0, 20});
  loginMenu_ = addAt(LoginMenu::create(), {getWidth() + 3, getHeight() + 3});
  addAccountForm();
  addButtons();
  header_ = addAt(RoomProfile::create(), {90, getHeight() - 110});
  header_->hideChargeBtn();
  hall::addTickerBand(*this);
  // Switches the form, the header, the buttons and the menu, so it has to come after all of them
  // are made.
  showLogin();

  addChild(PreloaderUtil::getInstance(), zorder::kPreloader);
  scheduleOnce("preload", kAfterFirstFrame,
               [this] { PreloaderUtil::getInstance()->startPreLoad(guarded(this, &LoginView::onPreloadComplete)); });

  setBackKeyEnabled(true);
  CoreEvents& events = CoreEvents::getInstance();
  events.loggedOut.connect(this, &LoginView::showLogin);
  events.tokenExpiryAcknowledged.connect(this, &LoginView::onLogoutComplete);
  events.paymentEnded.connect(this, [this] { setTouchLayer(false); });
}

void LoginView::addAccountForm() {
  accountForm_ = addAt(LoginLayout::create(), {93, getHeight() - 103});
  accountForm_->loggedIn.connect(this, &LoginView::onLoginSuccess);
  accountForm_->loginFailed.connect(this, &LoginView::onTokenLoginFailed);
  accountForm_->tokenConfirmedLate.connect(this, &LoginView::onTokenConfirmedLate);
  accountForm_->registerClicked.connect(this, &LoginView::onRegister);
}

void LoginView::addButtons() {
  const auto menu = addMenu(*this, MENU_BUTTON_PRIORITY);
  hall::addCornerButton(*menu, art::kQuit, {-23, getHeight() + 37}, onQuitBtnClicked);
  chargeButton_ = hall::addChargeButton(*menu, [this] { onChargeBtnClicked(); });
  exchangeButton_ = hall::addExchangeButton(*menu, [this] { onExchangeBtnClicked(); });
}

void LoginView::onPreloadComplete() {
  // A confirmed token can lead straight on to a game through onLoginSuccess, so this check waits
  // for the end of the preload.
  accountForm_->checkToken();

  ticker_ = hall::addTicker(*this);
  // Under the forms and the payment panels, which come later.
  ticker_->setZOrder(0);
  ticker_->setTouchPriority(MENU_BUTTON_PRIORITY);
  MessageVO& notices = MessageVO::getInst();
  // Connected before the loading starts, so that a quick answer isn't missed, and after ticker_ is
  // made, because restartTicker uses it.
  notices.messageLoaded.connect(this, &LoginView::restartTicker);
  notices.messageChanged.connect(this, &LoginView::restartTicker);
  notices.startLoadMessage();
}

void LoginView::restartTicker() {
  // Stopped first, so the ticker doesn't run while its messages are replaced.
  ticker_->stop();
  ticker_->setDataSource(MessageVO::getInst().getMessages());
  ticker_->start();
}

void LoginView::onEnter() {
  // The profile and the badge numbers may have changed while another scene was on show.
  header_->reloadProfile();
  loginMenu_->reloadEventNum();
  ModelLocator::getInstance().closeKeyboard();
  LobbyEvents::getInstance().miniGameHostEntered.emit(*this);
}

void LoginView::onEnterTransitionDidFinish() {
  // exchange reads the flag and clears it in one step: the first entry takes this branch, and each
  // later one counts as a return from another screen.
  if (std::exchange(isFirstEntry_, false)) {
    ModelLocator::getInstance().callOutLogin();
  } else {
    SocketEV::getInstance().disconnect();
    explainLeaveReason();
  }
  RoomProfileManager::reloadProfile();
}

void LoginView::keyBackClicked() { ModelLocator::getInstance().callOutExit(); }

void LoginView::returnFromServer() {
  Director::getInstance().popToRootScene();
  // A screen that never left the stage will not enter it again.
  if (getInstance().isRunning()) explainLeaveReason();
}

void LoginView::explainLeaveReason() {
  // Taking the reason resets it, so it is explained once even if both returnFromServer and the
  // entry handler get here.
  const int reason = std::exchange(RoomVO::outRoomReason, RoomVO::kNoReason);
  // Retrying is offered only while the interrupted game is known. A lost connection without one is
  // looked up by kickMessageKey like any other reason, and an empty key shows nothing.
  if (reason == RoomVO::kConnectionLost && !SocketEV::getInstance().interruptedGame.empty()) {
    showMessage("c_m2005", onRetryConnection);
  } else if (const std::string_view textKey = kickMessageKey(reason); !textKey.empty()) {
    showMessage(textKey);
  }
}

void LoginView::onRegister() {
  addChild(RegisterLayout::create(), kRegisterFormZ)->registered.connect(this, &LoginView::onRegisterSuccess);
}

void LoginView::onRegisterSuccess() {
  showTip("c_m31");
  showInfo();
  openNotify();
}

void LoginView::onLoginSuccess() {
  showTip("c_m33");
  showInfo();
  openNotify();
  // Only a login goes on to a game, not a registration: a player with a current game is taken back
  // to it, with a handshake wait of 10 seconds instead of the usual 5.
  if (!UserVO::currentGameId.empty()) GameList::connectToGame(UserVO::currentGameId, kReconnectWait);
}

// The player has been signed in since the game server took the token, with no tip, news or connection of this answer.
void LoginView::onTokenConfirmedLate() {
  showInfo();
  // The lobby's menu as well, if the player is there.
  CoreEvents::getInstance().badgesChanged.emit();
}

void LoginView::onTokenLoginFailed() {
  // Dropped before the form is shown, since the drop-down menu and the picker take an empty token
  // as the sign of a player who isn't logged in.
  UserVO::setToken("");
  showLogin();
}

void LoginView::onLogoutComplete() { UserVO::logout(); }

void LoginView::openNotify() {
  if (UserVO::getToken().empty()) return;
  // The news are found by their tag on the top scene, so a second request while they are open does
  // nothing but play the click.
  if (!Director::getInstance().getTopScene()->getChildByTag(LobbyEvents::kNewsTag)) {
    LobbyEvents::getInstance().newsRequested.emit();
  }
  SoundManager::playButtonClick();
}

void LoginView::showLogin() {
  removePanels();
  // A logout may come while the top-up or the exchange covers the screen. Their panels have just
  // been removed, so the flag is put back here.
  isOnListGame = true;
  showPlayerControls(false);
}

void LoginView::showInfo() {
  // Reloaded before the header is made visible.
  RoomProfileManager::reloadProfile();
  showPlayerControls(true);
}

// The one place that switches between guest and player; showLogin and showInfo both use it, which
// keeps the form and the player's controls from showing together. The charge button stays for
// every player because it falls back to packages when payment is off, while the exchange has no
// such fallback and is hidden.
void LoginView::showPlayerControls(bool isLoggedIn) {
  accountForm_->setVisible(!isLoggedIn);
  header_->setVisible(isLoggedIn);
  chargeButton_->setVisible(isLoggedIn);
  exchangeButton_->setVisible(isLoggedIn && isPaymentEnabled());
  loginMenu_->showFullMenu(isLoggedIn);
  loginMenu_->reloadEventNum();
  LobbyEvents::getInstance().miniGameButtonShown.emit(isLoggedIn);
}

void LoginView::onChargeBtnClicked() {
  if (isPaymentEnabled()) {
    joinVendorPayment();
  } else {
    offerPackages();
  }
  SoundManager::playButtonClick();
}

void LoginView::joinVendorPayment() {
  enterGuiPayment();
  // Cleared before the event goes out, so its receivers already find the picker covered; until it
  // is set again, the drop-down offers no logout.
  isOnListGame = false;
  LobbyEvents::getInstance().topUpRequested.emit(*this);
}

void LoginView::onExchangeBtnClicked() {
  enterGuiPayment();
  isOnListGame = false;
  LobbyEvents::getInstance().exchangeRequested.emit(*this);
  SoundManager::playButtonClick();
}

}  // namespace cardhall
