// Two players take turns on one device, while the portal and the game server answer some of the first one's requests
// only after the client has given up on them, after a logout, or after the second one has signed in. An answer or a
// connection is its session's: once that session has ended it changes nothing that is stored or shown.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "com/security/network/SocketEV.h"
#include "core/host/Host.h"
#include "core/host/ModelLocator.h"
#include "core/model/EmailVO.h"
#include "core/model/NewsVO.h"
#include "core/model/PaymentVO.h"
#include "core/model/UserVO.h"
#include "core/portal/KeptReceipts.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextureCache.h"
#include "lobby/LobbyEvents.h"
#include "lobby/login/Account.h"
#include "lobby/login/ChangePasswordLayout.h"
#include "lobby/login/GameList.h"
#include "lobby/login/LoginView.h"
#include "lobby/profile/ProfileView.h"
#include "lobby/profile/RoomProfile.h"
#include "lobby/profile/RoomProfileManager.h"
#include "lobby/quickjoin/DailyGift.h"
#include "sandbox/Sandbox.h"
#include "sandbox/hall/Message.h"
#include "shop/VendorPayment.h"
#include "shop/VoteView.h"
#include "tests/lobby/login/LoginDriver.h"
#include "tests/players/TaiXiuPlayer.h"
#include "ui/table/Avatars.h"

namespace cardhall::test {
namespace {

using sandbox::Sandbox;

// The busy overlays of a payment, of a reward's claim and of the stored token's check.
constexpr float kPaymentWait = 30;
constexpr float kClaimWait = 15;
constexpr float kTokenCheckWait = 10;

class LateAnswers : public ::testing::Test, public LoginDriver {
 protected:
  // The stored token's check is a row of its own: the others begin with start().
  LateAnswers() : LoginDriver({.start = StartAt::Preloader}) {
    lan_ = sandbox().createAccount("lan", "cu");
    binh_ = sandbox().createAccount("binh", "moi").userId;
  }

  void start() { finishLoading(); }
  // Signed in as the first player, once the login's tip has faded.
  void startAsTheFirstPlayer() {
    start();
    logInAs("lan", "cu");
    run(3);
  }

  void logInAs(std::string_view name, std::string_view password) {
    logIn(name, password);
    waitForLogin();
    ASSERT_EQ(UserVO::name, name);
  }

  // By the menu, as a player does. The portal answers at once.
  void logOut() {
    openMenuEntry("t_m38");
    ASSERT_TRUE(showsDialog("c_m3022_2"));
    tapOk();
    ASSERT_TRUE(waitFor("the login form", [this] { return showsLoginForm(); }));
  }

  // Once whatever the first player asked for has come, the second player is as the portal knows them.
  void expectTheSecondSessionToStay(const std::string& what, float gameServerTime = 0) {
    ASSERT_TRUE(waitFor(
        "the late answers", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 40));
    run(std::max(gameServerTime, 1.0F));
    EXPECT_EQ(UserVO::name, "binh") << what;
    EXPECT_EQ(UserVO::userId, binh_) << what;
    EXPECT_EQ(UserVO::getToken(), binhToken_) << what;
    EXPECT_EQ(UserVO::gold, sandbox().gold(binh_)) << what;
    EXPECT_FALSE(showsLoginForm()) << what;
    EXPECT_EQ(dialogText(), "") << what;
    EXPECT_FALSE(isBusy()) << what;
  }

  void logInAsTheSecondPlayer() {
    logInAs("binh", "moi");
    binhToken_ = UserVO::getToken();
  }

  void openMenuEntry(std::string_view textKey) {
    tapPicture("login/button_menu.png");
    tapText(textOf(textKey));
  }

  // Tops up on the portal from the picker, or on the game server from a lobby, with the card of the player's welcome
  // mail.
  void payWithCard() {
    fillInTheCard();
    tapPicture("shop/b_1.png");
  }

  void fillInTheCard() {
    const sandbox::ScratchCard card = sandbox().account(UserVO::userId).cards.front();
    tapPicture("login/iu_12.png");
    run(0.5F);
    auto boxes = findAll<EditBox>();
    std::ranges::sort(boxes, std::greater(), [](const auto& box) { return box->getWorldBox().origin.y; });
    ASSERT_GE(boxes.size(), 2U);
    fill(boxes[0], card.serial);
    fill(boxes[1], card.pin);
    tapText(textOf("t_m13"));
    tapText("Viettel");
  }

  void leavePaymentPanel() {
    tapPicture("room/back_icon.png");
    run(0.5F);
  }

  // Waits for the busy overlay to give up on its answer, and closes the dialog that says so.
  void giveUp(float wait) {
    ASSERT_TRUE(showsDialog("c_m120", wait + 1));
    tapOk();
  }

  // A newer request, the game server's handshake, waits under its own overlay when a late answer comes: it stays.
  void expectTheHandshakesOverlayToOutlast(std::string_view lateAnswer) {
    setGameServerDelay(2);
    tapGame(game_id::kSam);
    ASSERT_TRUE(waitFor(
        lateAnswer, [this] { return sandbox().heldWebAnswers().waiting == 0; }, 4));
    run(0.2F);
    EXPECT_TRUE(isBusy()) << lateAnswer;
    closePopups();
    ASSERT_TRUE(waitFor(
        "the lobby", [this] { return isInLobby(); }, 15));
  }

  // A card top-up over the game server has waited under its overlay while something else came: the overlay is up, and
  // the card cannot go again.
  void expectTheTopUpsOverlayToStay(std::string_view what) {
    EXPECT_TRUE(isBusy()) << what;
    tapPicture("shop/b_1.png");
    EXPECT_EQ(sandbox().payloads(static_cast<int>(LobbyCommand::PayCard)).size(), 1U) << what;
  }

  // Only the top-up's own answer ends its overlay.
  void awaitTheTopUpsAnswer(float answerTime) {
    ASSERT_TRUE(waitFor(
        "the top-up's answer", [this] { return !dialogText().empty(); }, answerTime + 1));
    EXPECT_THAT(dialogText(), testing::HasSubstr("Nạp thẻ thành công"));
    EXPECT_FALSE(isBusy());
  }

  // The check of the stored token outwaits the client, which lets the player go on with the token. Its answer comes
  // `heldFor` seconds after it was asked: at the sandbox's time that this returns.
  double outwaitTheStoredTokensCheck(float heldFor = kTokenCheckWait + 8) {
    UserVO::setToken(lan_.token);
    sandbox().setWebDelay("get_info", heldFor);
    waitForPreloader();
    const double answerTime = sandbox().now() + heldFor;
    giveUp(kTokenCheckWait);
    closePopups();
    return answerTime;
  }

  // To a game's lobby, where the game server has logged the player in.
  void goOnWithTheStoredToken() {
    enterLobby(game_id::kSam);
    ASSERT_TRUE(isInLobby());
    ASSERT_EQ(UserVO::userId, lanId());
  }

  void waitForTheLateAnswers() {
    ASSERT_TRUE(waitFor(
        "the late answers", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 20));
    run(1);
  }

  // The host keeps its answer to what `ask` asks it.
  void holdTheHostsAnswer(const std::function<void()>& ask) {
    const Ref<Host> answerer = std::exchange(host().answerer, nullptr);
    ask();
    host().answerer = answerer;
  }

  std::size_t socialLogins() const {
    return std::ranges::count_if(sandbox().webRequests("login"),
                                 [](const auto& login) { return login.parameters.at("type") == "2"; });
  }

  enum class Store { Answers, KeepsItsAnswer };
  // From the picker's top-up; the packages stay open.
  void buyInTheStore(int package, Store store) {
    tapPicture("login/iu_12.png");
    run(0.5F);
    tapPicture("vi/t_2.png");
    run(1);
    const Ref<Host> answerer = host().answerer;
    if (store == Store::KeepsItsAnswer) host().answerer = nullptr;
    tapPicture(fmt::format("vi/package_{}.png", package));
    host().answerer = answerer;
  }

  // In the store's place: the answer to the oldest purchase that awaits one, and then its signature.
  void answerTheStore(std::string_view token, std::string_view signature) {
    Host::answer(HostFunction::Purchase,
                 fmt::format(R"({{"result":0,"sign":"sandbox","iaptoken":"{0}","token":"{0}"}})", token));
    run(0.5F);
    Host::answer(HostFunction::SignPurchase, fmt::format(R"({{"s":"{}"}})", signature));
    run(0.5F);
  }

  void expectThePortalsThanks() {
    ASSERT_TRUE(waitFor(
        "the receipt's answer", [this] { return !dialogText().empty(); }, 10));
    EXPECT_THAT(dialogText(), testing::HasSubstr("Mua gói thành công"));
    tapOk();
  }

  // The first player signs in again, and the receipt that the portal has not settled credits them, once.
  void expectTheKeptReceiptToReachTheFirstPlayer(Gold price) {
    const Gold before = sandbox().gold(lanId());
    const std::size_t sentBefore = sandbox().webRequests("iap").size();
    logInAs("lan", "cu");
    ASSERT_TRUE(waitFor(
        "the receipt's answer",
        [&] { return sandbox().webRequests("iap").size() > sentBefore && UserVO::gold == before + price; }, 10));
    EXPECT_EQ(sandbox().gold(lanId()), before + price);
    EXPECT_EQ(UserVO::gold, sandbox().gold(lanId()));
    const auto receipts = sandbox().webRequests("iap");
    ASSERT_FALSE(receipts.empty());
    EXPECT_EQ(receipts.back().parameters.at("sk"), UserVO::getToken());

    run(3);
    logOut();
    logInAs("lan", "cu");
    run(1);
    EXPECT_EQ(sandbox().webRequests("iap").size(), receipts.size()) << "a settled receipt goes again";
    EXPECT_EQ(sandbox().gold(lanId()), before + price);
  }

  // The first player taps a game whose server answers `delay` late, gives up on its handshake and logs out, which
  // closes the connection at once.
  void giveUpOnAHandshakeAndLogOut(float delay) {
    startAsTheFirstPlayer();
    setGameServerDelay(delay);
    tapGame(game_id::kSam);
    giveUp(GameList::kHandshakeWait);
    logOut();
    EXPECT_FALSE(SocketEV::getInstance().isConnecting());
  }

  // The first player's balance changes on the ledger, and the game server tells it in the lobby.
  void letAGameServerGiveANewerBalance() {
    sandbox().setGold(lanId(), sandbox().gold(lanId()) + 12'345);
    enterLobby(game_id::kSam);
    ASSERT_EQ(UserVO::gold, sandbox().gold(lanId()));
  }

  int lanId() const { return lan_.userId; }

  Sandbox::Login lan_;
  int binh_ = 0;
  std::string binhToken_;
};

TEST_F(LateAnswers, OfAnOvertakenLoginAreLeftOut) {
  start();
  sandbox().setWebDelay("login", 2 * account::kFormWait);
  logIn("lan", "cu");
  giveUp(account::kFormWait);
  sandbox().setWebDelay("login", 0);
  logInAsTheSecondPlayer();
  expectTheSecondSessionToStay("login");
}

TEST_F(LateAnswers, OfALogoutAreLeftOutOnceAnotherPlayerHasSignedIn) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("logout", 20);
  openMenuEntry("t_m38");
  ASSERT_TRUE(showsDialog("c_m3022_2"));
  tapOk();
  ASSERT_TRUE(showsDialog("c_m120", 16));
  tapOk();
  // The portal has ended the session already, and the game server says so.
  tapGame(game_id::kSam);
  ASSERT_TRUE(showsDialog("c_m1012", 3));
  tapOk();
  ASSERT_TRUE(waitFor("the login form", [this] { return showsLoginForm(); }));
  logInAsTheSecondPlayer();
  expectTheSecondSessionToStay("logout");
}

TEST_F(LateAnswers, OfAPaymentAreLeftOutOnceAnotherPlayerHasSignedIn) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("pay_card", kPaymentWait + 8);
  payWithCard();
  giveUp(kPaymentWait);
  leavePaymentPanel();
  logOut();
  logInAsTheSecondPlayer();
  expectTheSecondSessionToStay("pay_card");
}

// A password that the portal changed stays changed, whatever the client did while it waited: only the new token logs
// in.
TEST_F(LateAnswers, OfAPasswordChangeStillGiveTheNewToken) {
  startAsTheFirstPlayer();
  const std::string oldToken = UserVO::getToken();
  sandbox().setWebDelay("change_password", 2 * account::kFormWait);
  ChangePasswordLayout::open();
  submit({"cu", "moi_1", "moi_1"}, "dialog_1.png");
  giveUp(account::kFormWait);
  // Tried again: the portal refuses, as the password is not "cu" any more.
  submit({"cu", "moi_1", "moi_1"}, "dialog_1.png");
  ASSERT_TRUE(waitFor(
      "both answers", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 40));
  run(1);
  closePopups();
  tapPicture("profile/icon_close.png");
  ASSERT_FALSE(find<ChangePasswordLayout>());
  EXPECT_NE(UserVO::getToken(), oldToken);
  enterLobby(game_id::kSam);
}

// What the game server sends reaches the client a delay later: the hello one delay after the tap on the game, the
// answer to the login two delays after it and the player's data three.

// A handshake: the first player's token went out with the hello, and the server's answers to it come after the logout
// and the second player's login.
TEST_F(LateAnswers, OfAHandshakeLogNobodyInOnceItsSessionHasEnded) {
  constexpr float kDelay = 4;
  giveUpOnAHandshakeAndLogOut(kDelay);
  ASSERT_EQ(sandbox().payloads(static_cast<int>(LobbyCommand::Login)).size(), 1U);
  logInAsTheSecondPlayer();

  expectTheSecondSessionToStay("handshake", 3 * kDelay);
  EXPECT_FALSE(isInLobby());
  EXPECT_FALSE(find<DailyGift>());
  // The second player's own game is theirs alone.
  setGameServerDelay(0);
  enterLobby(game_id::kSam);
  EXPECT_EQ(UserVO::userId, binh_);
}

// A handshake whose hello itself comes after the logout, while nobody is signed in, and the second player signs in
// before a refusal could come back.
TEST_F(LateAnswers, OfAHandshakeSendNoTokenOnceItsSessionHasEnded) {
  constexpr float kDelay = 7;
  // The server has not said hello yet, and never will: the logout closes its connection.
  giveUpOnAHandshakeAndLogOut(kDelay);
  // Past the hello's time.
  run(kDelay - GameList::kHandshakeWait);
  logInAsTheSecondPlayer();

  expectTheSecondSessionToStay("hello", 2 * kDelay);
  EXPECT_THAT(sandbox().payloads(static_cast<int>(LobbyCommand::Login)), testing::IsEmpty());
}

// A logout on the picker, while a game server that never answers holds the handshake, closes that connection at once.
TEST_F(LateAnswers, OfASilentServerAreNotWaitedForOnceThePlayerLogsOut) {
  startAsTheFirstPlayer();
  sandbox().setSilent(true);
  tapGame(game_id::kSam);
  giveUp(GameList::kHandshakeWait);
  ASSERT_TRUE(SocketEV::getInstance().isConnecting());
  ASSERT_TRUE(sandbox().traffic().isOpen);

  logOut();
  EXPECT_FALSE(SocketEV::getInstance().isConnecting());
  EXPECT_FALSE(isBusy());
  runFrame();
  EXPECT_FALSE(sandbox().traffic().isOpen);
  EXPECT_EQ(sandbox().traffic().connections, 1);
  sandbox().setSilent(false);

  logInAsTheSecondPlayer();
  enterLobby(game_id::kSam);
  EXPECT_EQ(UserVO::userId, binh_);
  EXPECT_EQ(sandbox().traffic().connections, 2);
}

// A game server on loopback that takes the connection and never says a word.
class SilentPeer {
 public:
  SilentPeer() : listener_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {.s_addr = htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener_, 1) != 0 ||
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      ADD_FAILURE() << "cannot listen on loopback";
    }
    port_ = ntohs(address.sin_port);
  }
  SilentPeer(const SilentPeer&) = delete;
  SilentPeer& operator=(const SilentPeer&) = delete;
  ~SilentPeer() {
    if (peer_ >= 0) close(peer_);
    close(listener_);
  }

  int port() const { return port_; }

  bool hasBeenCalled() {
    if (peer_ < 0 && isReady(listener_, 0)) peer_ = accept(listener_, nullptr, nullptr);
    return peer_ >= 0;
  }

  // Reads what the client sent, and tells whether the stream then ends within `milliseconds` of real time.
  bool seesTheEnd(int milliseconds) {
    if (!hasBeenCalled()) return false;
    for (;;) {
      if (!isReady(peer_, milliseconds)) return false;
      char bytes[256];
      const ssize_t count = recv(peer_, bytes, sizeof(bytes), 0);
      if (count <= 0) return true;
      received_ += static_cast<std::size_t>(count);
    }
  }

  std::size_t received() const { return received_; }

 private:
  static bool isReady(int handle, int milliseconds) {
    pollfd wanted{.fd = handle, .events = POLLIN, .revents = 0};
    return poll(&wanted, 1, milliseconds) == 1;
  }

  int listener_;
  int peer_ = -1;
  int port_ = 0;
  std::size_t received_ = 0;
};

TEST_F(LateAnswers, OfAPeerThatNeverAnswersAreNotWaitedForOnceThePlayerLogsOut) {
  SilentPeer server;
  sandbox().setConfig({"info", "server", game_id::kSam}, fmt::format("127.0.0.1:0:{}", server.port()));
  startAsTheFirstPlayer();
  tapGame(game_id::kSam);
  giveUp(GameList::kHandshakeWait);
  ASSERT_TRUE(server.hasBeenCalled());
  ASSERT_FALSE(server.seesTheEnd(0));
  // The hello.
  EXPECT_EQ(server.received(), 6U);

  logOut();
  EXPECT_FALSE(SocketEV::getInstance().isConnecting());
  EXPECT_TRUE(server.seesTheEnd(500));
}

// A password change whose answer comes after the second player's login, which is newer than the password change.
TEST_F(LateAnswers, OfAPasswordChangeGiveItsTokenToItsOwnSessionAlone) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("change_password", 4 * account::kFormWait);
  ChangePasswordLayout::open();
  submit({"cu", "moi_1", "moi_1"}, "dialog_1.png");
  giveUp(account::kFormWait);
  tapPicture("profile/icon_close.png");
  // The portal changed the password as the request came, so the token that the client holds has expired.
  openMenuEntry("t_m38");
  tapOk();
  acknowledge("c_m1012");
  ASSERT_TRUE(waitFor("the login form", [this] { return showsLoginForm(); }));
  logInAsTheSecondPlayer();
  expectTheSecondSessionToStay("change_password");
}

// A password change whose answer comes in time, but the player has logged out meanwhile (the game server said that the
// token had expired, and the player read it): the next start must not sign the player who left back in.
TEST_F(LateAnswers, OfAPasswordChangeStoreNothingAfterALogout) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("change_password", account::kFormWait - 2);
  ChangePasswordLayout::open();
  submit({"cu", "moi_1", "moi_1"}, "dialog_1.png");
  run(1);
  LoginView::onLogoutComplete();
  ASSERT_TRUE(waitFor(
      "the answer", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 10));
  run(1);
  EXPECT_EQ(UserVO::getToken(), "");
  EXPECT_FALSE(showsText(textOf("t_m49")));
  EXPECT_EQ(dialogText(), "");
  EXPECT_FALSE(isBusy());
  EXPECT_TRUE(showsLoginForm());
}

// The check of the stored token outwaits the client, which lets the player go on with the token; the game
// server then gives the balance, and the check's answer comes over the lobby.
TEST_F(LateAnswers, OfTheStoredTokensCheckAreLeftOutOnceThePickerHasLoggedInWithIt) {
  outwaitTheStoredTokensCheck();
  // The ledger moves on after the check was served: the game server tells the newer balance.
  sandbox().setGold(lanId(), sandbox().gold(lanId()) + 12'345);
  goOnWithTheStoredToken();
  waitForTheLateAnswers();
  EXPECT_TRUE(isInLobby());
  EXPECT_EQ(sandbox().traffic().connections, 1);
  EXPECT_TRUE(SocketEV::getInstance().isConnecting());
  EXPECT_EQ(UserVO::gold, sandbox().gold(lanId()));
  EXPECT_FALSE(showsText(textOf("c_m33")));
  EXPECT_FALSE(scene().getChildByTag(LobbyEvents::kNewsTag));
  EXPECT_EQ(dialogText(), "");
}

// The same slow start: the check's answer is the session's own, and brings what no game server tells. The lobby counts
// the mails, notices and events, the top-up offers its vendors and card prices, the exchange its awards, and the picker
// shows the header of a player who is signed in.
TEST_F(LateAnswers, OfTheStoredTokensCheckFillTheShopMailAndNewsOfTheSessionThatWentOnWithIt) {
  outwaitTheStoredTokensCheck();
  goOnWithTheStoredToken();
  ASSERT_THAT(badges(), testing::IsEmpty());
  waitForTheLateAnswers();
  // Of the two events, the one for a like counts for a guest alone.
  EXPECT_THAT(badges(), testing::ElementsAre("1", "2", "3"));
  EXPECT_FALSE(PaymentVO::listCard.empty());
  EXPECT_FALSE(PaymentVO::listAward.empty());
  EXPECT_EQ(NewsVO::notifyIds.size(), 3U);

  tapPicture("login/iu_12.png");
  run(0.5F);
  tapText(textOf("t_m13"));
  ASSERT_TRUE(findText("Viettel"));
  tapText("Viettel");
  leavePaymentPanel();
  tapPicture("room/back_icon.png");
  ASSERT_TRUE(waitFor("the picker", [this] { return isAtLoginScene(); }));
  closePopups();
  saveScreen("picker_after_a_slow_start");
  EXPECT_FALSE(showsLoginForm());
  EXPECT_TRUE(findPicture("login/iu_12.png"));
  EXPECT_TRUE(findPicture("login/m_232.png"));
  EXPECT_THAT(badges(), testing::ElementsAre("1", "2", "3"));
}

// The same, but the password has changed since: the check's answer carries a token that no longer logs in.
TEST_F(LateAnswers, OfTheStoredTokensCheckFillNothingForATokenThatTheSessionHasChangedSince) {
  outwaitTheStoredTokensCheck();
  goOnWithTheStoredToken();
  ChangePasswordLayout::open();
  submit({"cu", "moi_1", "moi_1"}, "dialog_1.png");
  acknowledge("t_m49");
  ASSERT_NE(UserVO::getToken(), lan_.token);
  waitForTheLateAnswers();
  EXPECT_THAT(badges(), testing::IsEmpty());
  EXPECT_TRUE(PaymentVO::listVendor.empty());
  EXPECT_THAT(EmailVO::emailData, testing::IsEmpty());
  EXPECT_TRUE(isInLobby());
  EXPECT_EQ(dialogText(), "");
}

// The same slow start, but the picker cannot reach the game server, so nobody has named the player when the check
// confirms the token. The check's answer does, and the receipt that the first player's last run kept goes out then.
TEST_F(LateAnswers, OfTheStoredTokensCheckSendTheKeptReceiptsBeforeAGameServerHasNamedThePlayer) {
  KeptReceipts::keep({.userId = lanId(), .sign = "sandbox", .token = "p2:kept"});
  const Gold before = sandbox().gold(lanId());
  outwaitTheStoredTokensCheck();
  sandbox().setRefusingConnections(true);
  tapGame(game_id::kSam);
  ASSERT_TRUE(showsDialog("c_m1015", 10));
  tapOk();
  ASSERT_EQ(UserVO::userId, 0);

  waitForTheLateAnswers();
  EXPECT_EQ(UserVO::userId, lanId());
  const auto receipts = sandbox().webRequests("iap");
  ASSERT_EQ(receipts.size(), 1U);
  EXPECT_EQ(receipts[0].parameters.at("iapToken"), "p2:kept");
  EXPECT_EQ(receipts[0].parameters.at("sk"), lan_.token);
  EXPECT_EQ(sandbox().gold(lanId()), before + 200'000);
  EXPECT_THAT(KeptReceipts::of(lanId()), testing::IsEmpty());
}

// The same slow start: the player goes on with the stored token, comes back to the picker and signs in by its form as
// the second player, and the check's answer comes while that login waits for its own. The session is the second
// player's, with their notices, mails and events alone.
TEST_F(LateAnswers, OfTheStoredTokensCheckLeaveALoginThatWaitsToItself) {
  // The first player has read every mail and taken every event's reward; the second, none.
  sandbox().changeAccount(lanId(), [](sandbox::Account& account) {
    account.readMails = {1, 2, 3};
    account.takenEvents = {1, 2};
  });
  const double checkAnswers = outwaitTheStoredTokensCheck(40);
  goOnWithTheStoredToken();
  tapPicture("room/back_icon.png");
  ASSERT_TRUE(waitFor("the picker", [this] { return isAtLoginScene(); }));
  closePopups();
  ASSERT_TRUE(showsLoginForm());
  ASSERT_LT(sandbox().now(), checkAnswers - 2);
  run(static_cast<float>(checkAnswers - 2 - sandbox().now()));

  constexpr float kLoginAnswers = 4;
  sandbox().setWebDelay("login", kLoginAnswers);
  logIn("binh", "moi");
  ASSERT_TRUE(waitFor(
      "the login to wait beside the check", [this] { return sandbox().heldWebAnswers().waiting == 2; }, 1));
  ASSERT_TRUE(waitFor(
      "the check's answer", [this] { return sandbox().heldWebAnswers().waiting == 1; }, 3));
  run(0.2F);
  // The form waits for its own answer, and nobody is signed in over it.
  EXPECT_TRUE(showsLoginForm());
  EXPECT_THAT(NewsVO::notifyIds, testing::IsEmpty());
  waitForTheLateAnswers();
  closePopups();
  EXPECT_EQ(UserVO::name, "binh");
  EXPECT_EQ(UserVO::userId, binh_);
  EXPECT_EQ(NewsVO::notifyIds.size(), 3U);
  EXPECT_FALSE(NewsVO::isVoteRate(NewsVO::kVoteEvent));
  EXPECT_EQ(EmailVO::getNumEmailUnread(), static_cast<int>(EmailVO::emailData.size()));
  // The news popup that the login opened has shown the first notice.
  EXPECT_THAT(badges(), testing::ElementsAre("1", "2", "2"));
  EXPECT_FALSE(showsLoginForm());
  saveScreen("picker_after_a_login_over_a_slow_start");
}

// The host's answer to a social login comes once the player has signed in by the form, and once the player has logged
// out since: it signs no guest in.
TEST_F(LateAnswers, OfTheHostsSocialLoginSignNobodyInOnceItsSessionHasEnded) {
  start();
  constexpr std::string_view kHeldAnswer = R"({"status":"OPENED","token":"guest:held"})";
  holdTheHostsAnswer([this] { tapPicture("button_facebook.png"); });
  logInAsTheSecondPlayer();
  Host::answerSocial(2, std::string(kHeldAnswer));
  expectTheSecondSessionToStay("social login");

  logOut();
  holdTheHostsAnswer([this] { tapPicture("button_facebook.png"); });
  logInAs("lan", "cu");
  logOut();
  Host::answerSocial(2, std::string(kHeldAnswer));
  run(1);
  EXPECT_TRUE(showsLoginForm());
  EXPECT_EQ(UserVO::getToken(), "");
  EXPECT_FALSE(isBusy());
  EXPECT_EQ(socialLogins(), 0U);
}

// The host's answer to who this device is, asked as the client starts, comes once the player has signed in by the
// form; asked again, it comes once the player has logged out.
TEST_F(LateAnswers, OfTheHostsDeviceLoginLeaveThePlayerWhoSignedInSince) {
  constexpr std::string_view kHeldAnswer = R"({"deviceId":"held","userName":"","avatarId":0,"gcmToken":"push"})";
  start();
  ASSERT_THAT(hostCalls(HostFunction::DeviceLogin), testing::SizeIs(1));
  logInAsTheSecondPlayer();
  const int avatar = UserVO::avatarId;
  Host::answer(HostFunction::DeviceLogin, std::string(kHeldAnswer));
  expectTheSecondSessionToStay("device login");
  EXPECT_EQ(UserVO::avatarId, avatar);
  EXPECT_TRUE(findText("binh"));
  // What the answer says of the device holds whoever plays on it.
  EXPECT_EQ(UserVO::deviceId, "__held");
  EXPECT_EQ(UserVO::getGCMToken(), "push");

  holdTheHostsAnswer([] { ModelLocator::getInstance().callOutLogin(); });
  logOut();
  const std::string lastName = UserVO::name;
  Host::answer(HostFunction::DeviceLogin, std::string(kHeldAnswer));
  run(1);
  EXPECT_EQ(UserVO::name, lastName);
}

// Gold from the portal: within one session, a payment's answer that comes after a game server gave a newer balance.
TEST_F(LateAnswers, OfAPaymentLeaveTheBalanceThatAGameServerGaveSince) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("pay_card", kPaymentWait + 12);
  payWithCard();
  giveUp(kPaymentWait);
  leavePaymentPanel();
  letAGameServerGiveANewerBalance();

  ASSERT_TRUE(waitFor(
      "the payment's answer", [this] { return !dialogText().empty(); }, 20));
  EXPECT_THAT(dialogText(), testing::HasSubstr("Nạp thẻ thành công"));
  EXPECT_EQ(UserVO::gold, sandbox().gold(lanId()));
  tapOk();
}

// A store purchase: the store answers the first player's purchase once the second has signed in.
TEST_F(LateAnswers, OfAStorePurchaseCreditTheBuyerAndChangeNothingForTheNextPlayer) {
  startAsTheFirstPlayer();
  const std::string lansToken = UserVO::getToken();
  buyInTheStore(2, Store::KeepsItsAnswer);
  ASSERT_THAT(hostCalls(HostFunction::Purchase), testing::ElementsAre(R"(["p",2])"));
  closePopups();
  leavePaymentPanel();
  logOut();
  logInAsTheSecondPlayer();
  const Gold binhBefore = UserVO::gold;

  Host::answer(HostFunction::Purchase, R"({"result":0,"sign":"sandbox","iaptoken":"p2:late","token":"p2:late"})");
  run(0.5F);
  Host::answer(HostFunction::SignPurchase, R"({"s":"signed"})");
  expectTheSecondSessionToStay("iap");
  EXPECT_EQ(UserVO::gold, binhBefore);
  // The portal hears of it as the first player's, and settles it with them: here it has ended their session already.
  const auto receipts = sandbox().webRequests("iap");
  ASSERT_EQ(receipts.size(), 1U);
  EXPECT_EQ(receipts[0].parameters.at("sk"), lansToken);
  run(5);
  const auto batches = sandbox().webRequests(Sandbox::kBatch);
  ASSERT_FALSE(batches.empty());
  EXPECT_EQ(batches.back().parameters.at("u"), std::to_string(lanId()));
}

// Two players' store purchases, whose store answers both come once the second player has bought too.
TEST_F(LateAnswers, OfTwoStorePurchasesCreditEachItsOwnBuyer) {
  startAsTheFirstPlayer();
  const std::string lansToken = UserVO::getToken();
  buyInTheStore(2, Store::KeepsItsAnswer);
  closePopups();
  leavePaymentPanel();
  logOut();
  logInAsTheSecondPlayer();
  const Gold binhBefore = sandbox().gold(binh_);
  buyInTheStore(1, Store::KeepsItsAnswer);

  answerTheStore("p2:lan", "lan's");
  answerTheStore("p1:binh", "binh's");
  expectThePortalsThanks();
  EXPECT_EQ(sandbox().gold(binh_), binhBefore + 100'000);
  EXPECT_EQ(UserVO::gold, sandbox().gold(binh_));
  const auto receipts = sandbox().webRequests("iap");
  ASSERT_EQ(receipts.size(), 2U);
  EXPECT_EQ(receipts[0].parameters.at("iapToken"), "p2:lan");
  EXPECT_EQ(receipts[0].parameters.at("sk"), lansToken);
  EXPECT_EQ(receipts[1].parameters.at("iapToken"), "p1:binh");
  EXPECT_EQ(receipts[1].parameters.at("sk"), binhToken_);
  // Each credit call names its own purchase, for its own buyer.
  run(5);
  std::vector<std::string> credits;
  for (const auto& batch : sandbox().webRequests(Sandbox::kBatch)) {
    credits.push_back(batch.parameters.at("u") + " " + batch.parameters.at("p"));
  }
  EXPECT_THAT(credits, testing::ElementsAre(testing::AllOf(testing::StartsWith(std::to_string(lanId()) + " "),
                                                           testing::HasSubstr(R"(["p","p2:lan","lan's"])")),
                                            testing::AllOf(testing::StartsWith(std::to_string(binh_) + " "),
                                                           testing::HasSubstr(R"(["p","p1:binh","binh's"])"))));
}

// The first player's receipt went out with the token of the session that had ended, and was refused for it: that
// player's next session sends it again, and no other player's does.
TEST_F(LateAnswers, OfAStorePurchaseReachItsBuyerAtTheirNextLogin) {
  startAsTheFirstPlayer();
  buyInTheStore(2, Store::KeepsItsAnswer);
  closePopups();
  leavePaymentPanel();
  logOut();
  logInAsTheSecondPlayer();
  answerTheStore("p2:lan", "signed");
  expectTheSecondSessionToStay("iap");
  logOut();
  logInAsTheSecondPlayer();
  expectTheSecondSessionToStay("the second player's next login");
  ASSERT_EQ(sandbox().webRequests("iap").size(), 1U);

  logOut();
  expectTheKeptReceiptToReachTheFirstPlayer(200'000);
}

// The buyer logs out and signs in again before the store answers: the receipt goes with the session that stands, and
// is credited there and then.
TEST_F(LateAnswers, OfAStorePurchaseCreditItsBuyerWhoHasSignedInAgain) {
  startAsTheFirstPlayer();
  buyInTheStore(2, Store::KeepsItsAnswer);
  closePopups();
  leavePaymentPanel();
  logOut();
  logInAs("lan", "cu");
  run(3);
  const Gold before = sandbox().gold(lanId());

  answerTheStore("p2:lan", "signed");
  expectThePortalsThanks();
  EXPECT_EQ(sandbox().gold(lanId()), before + 200'000);
  EXPECT_EQ(UserVO::gold, sandbox().gold(lanId()));
  const auto receipts = sandbox().webRequests("iap");
  ASSERT_EQ(receipts.size(), 1U);
  EXPECT_EQ(receipts[0].parameters.at("sk"), UserVO::getToken());
  EXPECT_THAT(KeptReceipts::of(lanId()), testing::IsEmpty());
}

// A receipt whose answer is lost on the way, in the buyer's own session.
TEST_F(LateAnswers, OfAStorePurchaseLostOnTheWayReachItsBuyerAtTheirNextLogin) {
  startAsTheFirstPlayer();
  sandbox().setWebFault("iap", Sandbox::WebFault::Silent);
  buyInTheStore(2, Store::Answers);
  ASSERT_TRUE(waitFor(
      "the lost answer", [this] { return sandbox().webRequests("iap").size() == 1 && !isBusy(); }, 20));
  sandbox().setWebFault("iap", Sandbox::WebFault::None);
  closePopups();
  leavePaymentPanel();
  logOut();
  expectTheKeptReceiptToReachTheFirstPlayer(200'000);
}

// The lost table's game: the first player's table was lost; the second player's tap on another game goes to that game.
TEST_F(LateAnswers, LeaveNoInterruptedTableToTheNextPlayer) {
  startAsTheFirstPlayer();
  enterLobby(game_id::kSam);
  sitDown();
  ASSERT_TRUE(isAtTable());
  sandbox().cut();
  ASSERT_TRUE(waitFor("the picker", [this] { return isAtLoginScene(); }));
  ASSERT_EQ(SocketEV::getInstance().interruptedGame, game_id::kSam);
  closePopups();
  logOut();
  logInAsTheSecondPlayer();

  enterLobby(game_id::kBaCay);
  EXPECT_EQ(SocketEV::getInstance().gameName, game_id::kBaCay);
}

// A remote avatar: the first player's is still on its way when the header shows the second player's.
TEST_F(LateAnswers, OfAnAvatarLeaveThePictureThatTheHeaderHasGoneOnTo) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay(Sandbox::kAvatar, 5);
  // As a game server's player data gives it.
  UserVO::avatarURL = sandbox().avatarUrl();
  RoomProfileManager::reloadProfile();
  logOut();
  logInAsTheSecondPlayer();
  expectTheSecondSessionToStay("avatar");

  const Ref<Texture> lansPicture = TextureCache::getInstance().textureForKey(sandbox().avatarUrl());
  ASSERT_TRUE(lansPicture);
  for (const auto& sprite : findAll<Sprite>()) EXPECT_NE(sprite->getTexture(), lansPicture);
  EXPECT_TRUE(findPicture(avatarPicture(UserVO::getAvatarId())));
}

// A remote avatar: another player's card, whose picture is on its way, shows the player's own data before it comes.
TEST_F(LateAnswers, OfAnAvatarLeaveThePictureThatTheProfileHasGoneOnTo) {
  startAsTheFirstPlayer();
  enterLobby(game_id::kSam);
  sandbox().setWebDelay(Sandbox::kAvatar, 3);
  ProfileView::open({.avatarUrl = sandbox().avatarUrl(), .userId = binh_, .name = "binh", .gold = 1, .avatarId = 2});
  run(0.5F);
  const auto card = find<ProfileView>();
  ASSERT_TRUE(card);
  // As a score for the player (1007) does while the card is open.
  card->reloadProfile();
  ASSERT_TRUE(waitFor(
      "the picture", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 10));
  run(0.5F);

  const Ref<Texture> picture = TextureCache::getInstance().textureForKey(sandbox().avatarUrl());
  ASSERT_TRUE(picture);
  for (const auto& sprite : findAll<Sprite>()) EXPECT_NE(sprite->getTexture(), picture);
}

// The mail count that the top-up asks for as it closes, and the mail list, come after the logout and before
// the next login, which would otherwise take the first player's mails for the second's.
TEST_F(LateAnswers, OfTheMailListAndTheMailCountAreLeftOutAfterALogout) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("get_news", 4);
  tapPicture("login/iu_12.png");
  run(0.5F);
  leavePaymentPanel();
  LobbyEvents::getInstance().mailRequested.emit();
  run(0.5F);
  // The mail list covers the menu: the logout comes from the dialog that says that the login has expired.
  LoginView::onLogoutComplete();
  ASSERT_TRUE(waitFor(
      "the late answers", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 10));
  run(0.5F);
  EXPECT_THAT(EmailVO::emailData, testing::IsEmpty());
  EXPECT_FALSE(EmailVO::isRequestListEmail);
  logInAsTheSecondPlayer();
  expectTheSecondSessionToStay("get_news");
}

// Gold from the portal: a reward's answer that comes after a game server gave a newer balance.
TEST_F(LateAnswers, OfAVoteRewardLeaveTheBalanceThatAGameServerGaveSince) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("event_reward", kClaimWait + 12);
  tapPicture("login/icon_gift.png");
  run(1);
  tapPicture("help/bt_vote.png");
  giveUp(kClaimWait);
  closePopups();
  // The reward is on the ledger already; the game server tells a balance newer than the answer's.
  letAGameServerGiveANewerBalance();

  ASSERT_TRUE(waitFor(
      "the reward's answer", [this] { return sandbox().heldWebAnswers().waiting == 0; }, 20));
  run(1);
  EXPECT_EQ(UserVO::gold, sandbox().gold(lanId()));
}

// A reward's answer that comes after its overlay gave up, while a newer request waits under its own.
TEST_F(LateAnswers, OfAVoteRewardEndNoNewerRequestsOverlay) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("event_reward", kClaimWait + 3);
  tapPicture("login/icon_gift.png");
  run(1);
  ASSERT_TRUE(find<VoteView>());
  tapPicture("help/bt_vote.png");
  giveUp(kClaimWait);
  closePopups();
  expectTheHandshakesOverlayToOutlast("the reward's answer");
}

// A payment's answer, the same.
TEST_F(LateAnswers, OfAPaymentEndNoNewerRequestsOverlay) {
  startAsTheFirstPlayer();
  sandbox().setWebDelay("pay_card", kPaymentWait + 3);
  payWithCard();
  giveUp(kPaymentWait);
  leavePaymentPanel();
  expectTheHandshakesOverlayToOutlast("the payment's answer");
}

// The game server's answer to the login, after the handshake's overlay gave up and a reward's claim waits.
TEST_F(LateAnswers, OfAGameServersLoginEndNoNewerRequestsOverlay) {
  startAsTheFirstPlayer();
  constexpr float kDelay = 4;
  setGameServerDelay(kDelay);
  tapGame(game_id::kSam);
  giveUp(GameList::kHandshakeWait);
  sandbox().setWebDelay("event_reward", kClaimWait - 1);
  tapPicture("login/icon_gift.png");
  run(1);
  tapPicture("help/bt_vote.png");
  // The login's answer comes two delays after the tap on the game.
  run(2 * kDelay - GameList::kHandshakeWait);
  EXPECT_EQ(sandbox().heldWebAnswers().waiting, 1);
  EXPECT_TRUE(isBusy());
}

// The Tai Xiu board's notices come unasked, the last of them after the board has closed over the lobby's top-up panel.
TEST_F(LateAnswers, OfTheTaiXiuBoardEndNoCardTopUpsOverlay) {
  startAsTheFirstPlayer();
  enterLobby(game_id::kSam);
  fillInTheCard();
  TaiXiuPlayer player(*this);
  ASSERT_TRUE(player.openBoard());
  ASSERT_TRUE(player.waitForBets());
  // The bots bet every second: their notices are on the way as the board closes.
  constexpr float kDelay = 3;
  setGameServerDelay(kDelay);
  run(kDelay);
  player.closeBoard();
  ASSERT_FALSE(player.board());
  tapPicture("shop/b_1.png");
  run(kDelay - 1);
  expectTheTopUpsOverlayToStay("the board's notices");
  awaitTheTopUpsAnswer(1);
}

// An award exchange over the game server outwaits its overlay, and its answer comes while a card top-up waits.
TEST_F(LateAnswers, OfAnAwardExchangeEndNoCardTopUpsOverlay) {
  startAsTheFirstPlayer();
  enterLobby(game_id::kSam);
  // The game server holds both requests, and the test sends their answers.
  for (const LobbyCommand request : {LobbyCommand::ChangeAward, LobbyCommand::PayCard}) {
    sandbox().setIgnored(static_cast<int>(request));
  }
  tapPicture("login/m_232.png");
  run(0.5F);
  tapText(textOf("t_m13"));
  tapText("Vinaphone");
  tapText(textOf("t_m16"));
  tapText("20K");
  tapPicture("shop/o23.png");
  giveUp(kPaymentWait);
  ASSERT_EQ(sandbox().payloads(static_cast<int>(LobbyCommand::ChangeAward)).size(), 1U);

  payWithCard();
  sandbox().send(sandbox::Message(LobbyCommand::ChangeAward).text("Đổi thưởng thành công").int64(UserVO::gold));
  ASSERT_TRUE(waitFor("the exchange's answer", [this] { return !dialogText().empty(); }));
  tapOk();
  expectTheTopUpsOverlayToStay("the exchange's answer");
  sandbox().send(sandbox::Message(LobbyCommand::PayCard).int32(0).text("Nạp thẻ thành công").int64(UserVO::gold));
  awaitTheTopUpsAnswer(1);
}

}  // namespace
}  // namespace cardhall::test
