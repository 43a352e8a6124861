/*
 * Turns the packets of one game server connection into changes of the data model and of the lobby
 * screen on top. Once connected it sends hello, answers the server's hello with the login, and
 * after an accepted login asks for the player's info and, outside the mini game, for the game
 * config, whose arrival opens the lobby. Packets pass through the switch in onReceived to the free
 * functions, which look up their screen anew and do without it if it is not on top. A kick or a
 * failed connect records its reason in RoomVO::outRoomReason before disconnecting, because
 * onDisconnected decides by it.
 */
#include "lobby/SocketListener.h"

#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
#include "core/host/ModelLocator.h"
#include "core/model/BetConfigVO.h"
#include "core/model/UserVO.h"
#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "games/table/TableSlot.h"
#include "lobby/LobbyMessages.h"
#include "lobby/LobbyRequests.h"
#include "lobby/login/LoginView.h"
#include "lobby/profile/ProfileView.h"
#include "lobby/profile/RoomProfileManager.h"
#include "lobby/quickjoin/DailyGift.h"
#include "lobby/quickjoin/QuickJoinLobby.h"
#include "lobby/rooms/RoomView.h"
#include "ui/Kit.h"
#include "ui/chat/ChatItems.h"
#include "ui/dialogs/Gift.h"
#include "ui/shell/SceneCommon.h"
#include "ui/table/GameProfileManager.h"

namespace cardhall {
namespace {

// The login answer's error byte is cast straight to this type, so values outside the three can
// occur; they take the default branch of onLoginAnswer.
enum class LoginResult { Accepted = 0, TokenExpired = 1, AccountLocked = 2 };
// Any other code only ends the wait in onQuickPlayResult.
enum class QuickPlayResult { NoTable = 1, CreateOne = 2 };

constexpr int kFirstMiniGameCommand = 8500;
constexpr int kLastMiniGameCommand = 8599;
// The server never says which of the built-in avatars is the player's.
constexpr int kFirstAvatar = 1;
constexpr int kDeveloperAccounts = 10000;
// Kick codes from 0 up to and including this one have a reason of their own; onKick folds the rest
// into kUnknownKick.
constexpr int kLastKickReason = 6;
// Values of RoomVO::outRoomReason that the login scene has no text for.
constexpr int kUnknownKick = -1;
constexpr int kClosedByServer = 0;
constexpr int kSecondsBetweenNewTables = 10;

// The lobby is not up yet while this is true, which is how the functions below tell a login under
// way from a player already inside.
bool isLoginSceneOnTop() {
  const SceneCommon* shell = SceneCommon::getCurrent();
  return shell && shell->getViewInGuiLayer<LoginView>(LoginView::LOGIN_VIEW_TAG);
}

// The handshake. A dispatcher made without an overlay of its own (the mini game's) ends none: any that is up waits for
// something else.

void onHello() {
  // With isDev set, a random number behind two underscores goes out in place of the stored token.
  sendToServer(
      CmdSendLogin(UserVO::isDev ? "__" + std::to_string(randomBelow(kDeveloperAccounts)) : UserVO::getToken()));
}

void onLoggedIn() {
  // An empty name goes out when none is stored; onPlayerInfo then keeps the one that the server
  // sends back.
  const std::string name = UserVO::hasStoredName() ? UserVO::getUserName2() : "";
  sendToServer(CmdSendGetPlayerInfo(name, UserVO::getAvatarId(kFirstAvatar)));
  // The mini game's connection asks for no game config, and it is that answer which opens the
  // lobby.
  if (SocketEV::getInstance().isMiniGame()) {
    MiniGameEvents::getInstance().loggedIn.emit();
  } else {
    sendToServer(CmdSendGetGameConfig());
  }
  ChatTextItem::reloadData();
}

void onLoginAnswer(LoginResult result, WaitTicket wait) {
  // Every result ends the wait, so the dialog of a refusal does not have to share the screen with
  // the busy overlay.
  WaitingScreen::stopWaitingScreen(wait);
  switch (result) {
    case LoginResult::Accepted: return onLoggedIn();
    case LoginResult::TokenExpired: showMessage("c_m1012", LoginView::onLogoutComplete); break;
    case LoginResult::AccountLocked: showMessage("c_m1013"); break;
    default: showMessage("c_m1014");
  }
  // Reached by refusals alone, since an accepted login has returned from the switch.
  SocketEV::getInstance().disconnect();
}

void onPlayerInfo(const CmdReceiveGetPlayerInfo& player) {
  UserVO::userId = player.userId;
  UserVO::name = player.name;
  UserVO::avatarURL = player.avatarUrl;
  UserVO::setGold(player.gold);
  UserVO::coin = player.coin;
  UserVO::exp = player.exp;
  UserVO::winCount = player.winCount;
  UserVO::loseCount = player.loseCount;
  // A name that is already stored stays as it is. Without one, the server's name is kept together
  // with the default avatar, so that the next login sends both.
  if (!UserVO::hasStoredName()) {
    UserVO::storeUserName(player.name);
    UserVO::storeAvatarId(kFirstAvatar);
  }
  if (const auto browser = RoomView::findOnTop()) browser->reloadProfile();
}

// The order matters: the room settings are derived from the config just loaded, and the lobby is
// built after both are in place.
void onGameConfig(const CmdReceiveGameConfig& answer, WaitTicket wait) {
  auto& config = ConfigLoader::getInstance();
  config.loadSocketConfig(answer.json);
  RoomVO::updateBySocketConfig(config.getSocketConfig());
  WaitingScreen::stopWaitingScreen(wait);
  // A config that arrives while another screen is up refreshes the settings without stacking a
  // second lobby.
  if (isLoginSceneOnTop()) Director::getInstance().pushScene(QuickJoinLobby::scene());
}

// The ways off a table and off the server.

void onLeftTable() {
  // With no table open, the sound and the keyboard are left alone.
  if (!TableSlot::getInstance().isOpen()) return;
  TableSlot::getInstance().close();
  SoundManager::playerOutRoom();
  ModelLocator::getInstance().closeKeyboard();
}

// The common end of a kick, a close by the server and a lost connection. Waits and the table are
// ended first, since both belonged to the server that is gone.
void returnToLoginScene() {
  WaitingScreen::stopWaitingForServer();
  TableSlot::getInstance().close();
  ModelLocator::getInstance().closeKeyboard();
  LoginView::returnFromServer();
}

void onKick(int reason) {
  // Reason 3 becomes kFirstServerKick + 3, while 7 or a negative one becomes kUnknownKick.
  RoomVO::outRoomReason = reason >= 0 && reason <= kLastKickReason ? RoomVO::kFirstServerKick + reason : kUnknownKick;
  // The reason has to be set by now: onDisconnected takes a missing one for a lost connection.
  SocketEV::getInstance().disconnect();
  returnToLoginScene();
}

// On the login scene the player stays there and gets a dialog; from anywhere else they are taken
// back to it with the reason recorded. Either way the channels are cleared and the connection is
// closed.
void onCloseConnection() {
  if (isLoginSceneOnTop()) {
    showMessage("c_m3021");
  } else {
    RoomVO::outRoomReason = kClosedByServer;
    returnToLoginScene();
  }
  RoomVO::clearAllChanel();
  SocketEV::getInstance().disconnect();
}

// The player's gold and gifts.

void onDailyGift(CmdReceiveNotiDailyGift gift) {
  SceneCommon* shell = SceneCommon::getCurrent();
  // The exchange marks the gift as received and tells whether it was so before, so a gift is
  // offered once. Without a current scene it is not evaluated, and the gift is stored below still
  // unreceived.
  if (shell && !std::exchange(gift.isReceived, true)) DailyGift::offer(*shell, gift.day);
  UserVO::dailyGift = make<CmdReceiveNotiDailyGift>(std::move(gift));
}

void onSupportGift(const CmdReceiveSupportGift& support) {
  const auto browser = RoomView::findOnTop();
  // The number shown is that of the gift about to be used: with usedCount 1 it is 2. A count of
  // zero shows nothing.
  if (browser && support.count > 0)
    browser->addChild(Gift::create(GiftType::Support))->setNumSupport(support.usedCount + 1);
}

// When the room browser is not on top to show the gift, the flag records that it is due.
void onStartUpGift() {
  if (const auto browser = RoomView::findOnTop()) return browser->showOneTimeGift();
  RoomView::ONE_TIME_GIFT = true;
}

// Scores of other players arrive here too. They leave the player's own data untouched, but open
// profile popups and the room browser reload whoever scored.
void onUserScore(const CmdReceiveUpdateUserScore& score) {
  if (score.userId == UserVO::userId) {
    UserVO::setGold(score.gold);
    UserVO::winCount = score.winCount;
    UserVO::loseCount = score.loseCount;
    RoomProfileManager::reloadProfile();
  }
  if (const SceneCommon* shell = SceneCommon::getCurrent()) {
    for (const auto& popup : shell->getPopupLayer().getChildren()) {
      if (auto* profile = dynamic_cast<ProfileView*>(popup.get())) profile->reloadProfile();
    }
  }
  if (const auto browser = RoomView::findOnTop()) browser->reloadProfile();
}

void onGoldFromMiniGame(const CmdReceiveUpdateGoldFromMiniGame& update) {
  GameProfileManager::getInstance().setChipUser(update.userId, update.gold);
  RoomProfileManager::reloadProfile();
}

// Serves both PayCard and ChangeAward, so the wait to end is found by the answer's own command.
// The server's message is shown for failures as well; the gold changes only on error code 0 with
// an amount present.
void onPaymentAnswer(const CmdReceiveChangeAward& answer) {
  WaitingScreen::stopWaitingFor(answer.commandId);
  DialogUtil::showMessageDialog(answer.message);
  if (answer.errorCode != 0 || !answer.hasGold) return;
  UserVO::setGold(answer.gold);
  RoomProfileManager::reloadProfile();
}

// The quick-join lobby.

void onBetConfig(const CmdReceiveGetBetConfig& answer) {
  // The model is updated even when the lobby is not on top; only the visible list depends on it.
  BetConfigVO::updateByJSON(answer.json);
  if (const auto lobby = QuickJoinLobby::findOnTop()) lobby->reloadBetList();
}

void onTopUsers(CmdReceiveUpdateTopUser top) {
  if (const auto lobby = QuickJoinLobby::findOnTop()) lobby->reloadRank(std::move(top.players));
}

void onChat(const CmdReceiveChatAll& line) {
  if (const auto lobby = QuickJoinLobby::findOnTop()) lobby->onChatMessage(line.sender, line.text);
}

// Channels and tables.

void onChannelSelected() {
  WaitingScreen::stopWaitingFor(LobbyCommand::SelectChannel);
  if (const auto browser = RoomView::findOnTop()) browser->onChannelConfirmed();
}

// The packet comes undecoded because its tables are wanted only if the browser on top has a
// current channel to hold them.
void onTableList(const CPacket& packet) {
  const auto browser = RoomView::findOnTop();
  if (!browser) return;
  if (st_channelData* channel = browser->getCurrentChannel()) {
    channel->tables = decode<CmdReceiveRefreshTable>(packet).tables;
    browser->reloadData();
  }
  WaitingScreen::stopWaitingFor(LobbyCommand::RefreshTable);
}

void onCreateTableResult(const CmdReceiveTableResult& result) {
  WaitingScreen::stopWaitingFor(LobbyCommand::CreateTable);
  switch (result.code) {
    case 1:
    case 2: return showMessage("c_m3017");
    case 3: return showMessage("c_m3016");
    case 4:
      // The text names the seconds still to wait: an amount of 4 gives 10 - 4 = 6.
      return DialogUtil::showMessageDialog(ConfigLoader::CFS("c_m3015", kSecondsBetweenNewTables - result.amount));
    case 5: return showMessage("c_m1023");
    case 6:
    case 7: return showMessage("c_m1022");
    case 8: return showMessage("c_m1021");
    // Codes without a text end the wait and show nothing.
    default: return;
  }
}

void onQuickPlayResult(const CmdReceiveTableResult& answer) {
  WaitingScreen::stopWaitingFor(LobbyCommand::QuickPlayResult);
  const auto result = static_cast<QuickPlayResult>(answer.code);
  if (result == QuickPlayResult::NoTable) showMessage("c_m1011");
  if (const auto browser = RoomView::findOnTop(); browser && result == QuickPlayResult::CreateOne) browser->makeRoom();
}

// Names the refusal for the channel the player is in, and the dialog's callback then has the
// browser select another. Without a browser or a current channel there is nothing to explain, so
// no dialog appears.
void explainWrongChannel() {
  const auto browser = RoomView::findOnTop();
  const st_channelData* channel = browser ? browser->getCurrentChannel() : nullptr;
  if (!channel) return;
  DialogUtil::showMessageDialog(RoomView::getChannelRefusal(channel->index),
                                guarded(browser.get(), &RoomView::autoSelectChannel));
}

// No code counts as a success here: one that is not listed gets the general text of the default
// branch.
void explainRefusedJoin(int code) {
  switch (code) {
    case 0: return showMessage("c_m1999");
    case 1: return showMessage("c_m1002");
    case 2: return showMessage("c_m1003");
    case 3: return showMessage("c_m1004");
    case 4: return showMessage("c_m1005");
    case 5: return explainWrongChannel();
    case 6: return showMessage("c_m1007");
    case 7: return showMessage("c_m1008");
    case 8: return showMessage("c_m1009");
    default: return showMessage("c_m1010");
  }
}

void onJoinTableResult(const CmdReceiveTableResult& result) {
  WaitingScreen::stopWaitingFor(LobbyCommand::JoinRoomResult);
  explainRefusedJoin(result.code);
  if (SceneCommon* shell = SceneCommon::getCurrent()) shell->showLoading(false);
  // Asks for the list again, so that the player chooses next from the tables as they now stand.
  sendToServer(CmdSendRefreshTable());
}

}  // namespace

// More than a question: it closes the connection when the session has ended. A caller must return
// at once on false, before it touches the data model or a screen of the session that followed.
bool SocketListener::isForThisSession() const {
  if (session_.isCurrent()) return true;
  SocketEV::getInstance().disconnect();
  return false;
}

void SocketListener::onFinishConnect(bool isConnected) {
  if (!isForThisSession()) return;
  if (isConnected) {
    DisconnectDetector::getInstance().start();
    // A ticket of 0 means that no overlay belongs to this handshake, so there is none to restart.
    if (handshakeWait_) WaitingScreen::restartWaitingScreen(handshakeWait_, handshakeSeconds_);
    sendToServer(encode<CmdSendHello>());
  } else {
    // Marks the close as the client's own, so that onDisconnected does not report a lost
    // connection on top of the dialog below.
    RoomVO::outRoomReason = RoomVO::kClosedByClient;
    SocketEV::getInstance().disconnect();
    showMessage("c_m1015");
  }
}

void SocketListener::onDisconnected() {
  // Stopped before the session is checked, because the detector must not go on watching a closed
  // connection even if its session has ended.
  DisconnectDetector::getInstance().stop();
  // The table and the screens that were that session's have gone with its logout.
  if (!session_.isCurrent()) return;
  int& reason = RoomVO::outRoomReason;
  // These two steps must stay in this order. A close by the client ends as kNoReason; were it
  // cleared first, the other test would turn it into kConnectionLost. A reason set by a kick
  // passes both unchanged.
  if (reason == RoomVO::kNoReason) reason = RoomVO::kConnectionLost;
  if (reason == RoomVO::kClosedByClient) reason = RoomVO::kNoReason;
  auto& transport = SocketEV::getInstance();
  // Must be read before returnToLoginScene, which closes the table slot.
  transport.interruptedGame = TableSlot::getInstance().getGameId();
  // A handshake that breaks off changes no screen, so the tap on the game would seem to have done nothing.
  if (reason == RoomVO::kConnectionLost && isLoginSceneOnTop() && !transport.isMiniGame()) showMessage("c_m1015");
  returnToLoginScene();
}

void SocketListener::onReceived(const CPacket& packet) {
  if (!isForThisSession()) return;
  // Tested before the switch, so no command in this range reaches a case below. Both ends belong
  // to it: 8599 is passed on, 8600 is not.
  if (packet.commandId >= kFirstMiniGameCommand && packet.commandId <= kLastMiniGameCommand) {
    return MiniGameEvents::getInstance().packetReceived.emit(packet);
  }
  switch (packet.command<LobbyCommand>()) {
    // Of the answers to hello and login (CmdReceiveHello, CmdReceiveLogin), only the login's error byte counts.
    case LobbyCommand::Hello: return onHello();
    // The overlay's ticket is handed over because the free functions have no access to the
    // listener's members.
    case LobbyCommand::Login: return onLoginAnswer(static_cast<LoginResult>(packet.errorCode), handshakeWait_);
    case LobbyCommand::GetPlayerInfo: return onPlayerInfo(decode<CmdReceiveGetPlayerInfo>(packet));
    case LobbyCommand::GetGameConfig: return onGameConfig(decode<CmdReceiveGameConfig>(packet), handshakeWait_);

    case LobbyCommand::LeftTable: return onLeftTable();
    case LobbyCommand::Kick: return onKick(packet.errorCode);
    case LobbyCommand::CloseConnection: return onCloseConnection();
    case LobbyCommand::ConnectionNotice: return showMessage("c_m3021");

    case LobbyCommand::NotiDailyGift: return onDailyGift(decode<CmdReceiveNotiDailyGift>(packet));
    case LobbyCommand::SupportGift: return onSupportGift(decode<CmdReceiveSupportGift>(packet));
    case LobbyCommand::StartUpGift: return onStartUpGift();
    case LobbyCommand::UpdateUserScore: return onUserScore(decode<CmdReceiveUpdateUserScore>(packet));
    case LobbyCommand::UpdateGoldFromMiniGame:
      return onGoldFromMiniGame(decode<CmdReceiveUpdateGoldFromMiniGame>(packet));
    case LobbyCommand::PayCard: return onPaymentAnswer(decode<CmdReceivePayCard>(packet));
    case LobbyCommand::ChangeAward: return onPaymentAnswer(decode<CmdReceiveChangeAward>(packet));

    case LobbyCommand::GetBetConfig: return onBetConfig(decode<CmdReceiveGetBetConfig>(packet));
    case LobbyCommand::UpdateTopUser: return onTopUsers(decode<CmdReceiveUpdateTopUser>(packet));
    case LobbyCommand::ChatAll: return onChat(decode<CmdReceiveChatAll>(packet));

    // Nothing of the answer's body (CmdReceiveSelectChannel) is read.
    case LobbyCommand::SelectChannel: return onChannelSelected();
    // Passed on whole; onTableList decides whether to decode it.
    case LobbyCommand::RefreshTable: return onTableList(packet);
    case LobbyCommand::CreateTable: return onCreateTableResult(decode<CmdReceiveTableResult>(packet));
    case LobbyCommand::QuickPlayResult: return onQuickPlayResult(decode<CmdReceiveTableResult>(packet));
    case LobbyCommand::JoinRoomResult: return onJoinTableResult(decode<CmdReceiveTableResult>(packet));
    // Unknown commands are ignored, and the connection stays open.
    default: return;
  }
}

}  // namespace cardhall
