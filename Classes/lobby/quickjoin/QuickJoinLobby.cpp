/*
 * Lays out the lobby of one game and turns taps into server requests or payment panels. The
 * constructor builds the pieces, partly away from their final places, and onEnter() slides them in
 * and asks the server for bets, top players and entry. Fresh data comes in through the public
 * reload methods and onChatMessage(). Charge and exchange go through giveWayToPanel(), which
 * slides the panels out before the request is emitted, and onComeBack() slides them in again.
 */
#include "lobby/quickjoin/QuickJoinLobby.h"

#include "com/security/network/SocketEV.h"
#include "core/model/BetConfigVO.h"
#include "core/model/MessageVO.h"
#include "core/portal/ApiEmail.h"
#include "engine/base/Log.h"
#include "lobby/GameCatalogue.h"
#include "lobby/HallDecor.h"
#include "lobby/LobbyEvents.h"
#include "lobby/LobbyRequests.h"
#include "lobby/LobbyReturn.h"
#include "lobby/login/LoginMenu.h"
#include "lobby/profile/RoomProfile.h"
#include "lobby/quickjoin/LobbyBox.h"
#include "lobby/quickjoin/LobbyChatLayout.h"
#include "lobby/rank/RankList.h"
#include "lobby/rooms/RoomView.h"
#include "ui/Kit.h"
#include "ui/shell/SceneCommon.h"
#include "ui/widgets/BetItem.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBack = "contentUI/contentTL/room/back_icon.png";
constexpr std::string_view kTitlePlate = "contentUI/common/login/tittle.png";
constexpr std::string_view kRankIcon = "contentUI/common/login/icon-rank.png";
constexpr std::string_view kBetLevel = "contentUI/common/login/banchoi_avai.png";
}  // namespace art

constexpr int kButtonPriority = -2000;
constexpr float kSlideTime = 0.15F;
constexpr float kLeaveTimeOut = 30;

// Three to a row; a lone level on the last row stands in the middle.
Vec2 positionOfLevel(std::size_t level, std::size_t count) {
  constexpr std::size_t kColumns = 3;
  constexpr float kColumnWidth = 610.F / kColumns;
  // With 7 levels, level 6 is alone on row 2 and takes column 1, at about {305, -200}. Level 5 is
  // an ordinary one: column 2 of row 1, at about {508, -110}.
  const bool isLone = level + 1 == count && count % kColumns == 1;
  const auto column = static_cast<float>(isLone ? 1 : level % kColumns);
  const std::size_t row = level / kColumns;
  return {(column + 0.5F) * kColumnWidth, -90 * static_cast<float>(row) - 20};
}

void slide(Node& panel, Vec2 target, bool staysVisible) {
  // A slide still under way must go first. Otherwise the end of an earlier hide could make a panel
  // invisible that has just been called back.
  panel.stopAllActions();
  // A panel coming in has to be visible for the whole move, while one going out is hidden at the
  // end of the sequence.
  if (staysVisible) panel.setVisible(true);
  panel.runAction(sequence(eased(ease::sineInOut(), moveTo(kSlideTime, target)), setShown(staysVisible)));
}

}  // namespace

// The tag given here is the one that findOnTop() searches for, so the two must stay the same.
Ref<SceneCommon> QuickJoinLobby::scene() { return SceneCommon::create(create(), RoomView::ROOM_VIEW_TAG); }

Ref<QuickJoinLobby> QuickJoinLobby::findOnTop() {
  const SceneCommon* shell = SceneCommon::getCurrent();
  return shell ? shell->getViewInGuiLayer<QuickJoinLobby>(RoomView::ROOM_VIEW_TAG) : nullptr;
}

QuickJoinLobby::QuickJoinLobby() {
  hall::addBackdrop(*this);
  addTopBar();

  const auto plate = addAt(Sprite::create(art::kTitlePlate), {getCenter().x, getHeight() - 170});
  title_ = plate->addAt(LabelUtil::createLabelUtil("", 30), plate->getCenter() - Vec2{0, 1});
  // Just where the first slide begins; showMainView() takes the chat to {12, 70}.
  chat_ = addAt(LobbyChatLayout::create(), {-150, 80});
  addTicker();
  addTopPlayers();
  // The title comes from the game the socket is set to, and an id can be replaced later through
  // setGame().
  setGame(SocketEV::getInstance().gameName);
  initBet();
}

void QuickJoinLobby::addTopBar() {
  const float top = getHeight();
  hall::addTopBar(*this);
  const auto loginMenu = addAt(LoginMenu::create(), anchor::kTopRight, {getWidth() + 3, top});
  loginMenu->showFullMenu(true);
  loginMenu->reloadEventNum();
  header_ = addAt(RoomProfile::create(), {90, top - 110});
  header_->hideChargeBtn();
  header_->reloadProfile();

  const auto menu = addMenu(*this, kButtonPriority);
  hall::addCornerButton(*menu, art::kBack, {-24, top + 40}, onQuitBtnClicked);
  hall::addChargeButton(*menu, [this] { onChargeBtnClicked(); });
  hall::addExchangeButton(*menu, [this] {
    onExchangeBtnClicked();
  })->setVisible(ConfigLoader::getInstance().enable_payment());
}

void QuickJoinLobby::addTicker() {
  hall::addTickerBand(*this);
  hall::addTicker(*this);
  MessageVO::getInst().startLoadMessage();
}

void QuickJoinLobby::addTopPlayers() {
  // Starts 400 beyond the right edge, which is also where hideMainView() sends it, so the box
  // enters from the side.
  topPlayerBox_ = addAt(createLobbyBox(art::kRankIcon, "c_m42"), {getWidth() + 400, 75});
  topPlayers_ = topPlayerBox_->addAt(RankList::create({300, topPlayerBox_->getHeight() - 85}, 87), {5, 9});
}

void QuickJoinLobby::initBet() {
  // The holder is what slides, between {0, 0} and {0, -350}. The grid keeps its own offset inside
  // it, and the positions of the levels count from there.
  gridHolder_ = addChild(Node::create());
  betGrid_ = gridHolder_->addAt(Menu::create(), {340, getHeight() - 250});
  reloadBetList();
}

void QuickJoinLobby::setGame(std::string_view gameId) {
  const GameEntry* game = GameCatalogue::find(gameId);
  // A game that the catalogue lacks, or one without a title key, gets a blank title.
  title_->setString(game && !game->titleKey.empty() ? ConfigLoader::CFS(game->titleKey) : "");
}

void QuickJoinLobby::reloadBetList() {
  betGrid_->removeAllChildren();
  // The update has to come before the count is taken, as the loop reads the lists it prepares. The
  // status at a level's index belongs to the bet at that index, so releaseStatus needs an entry
  // for each bet.
  BetConfigVO::updateBetConfigByGame();
  const std::size_t count = BetConfigVO::bet.size();
  for (std::size_t level = 0; level < count; ++level) {
    const auto button = BetItem::getBetItem(
        BetConfigVO::bet[level], BetConfigVO::releaseStatus[level], [level] { onBetItemSelected(level); },
        art::kBetLevel);
    betGrid_->addAt(button, positionOfLevel(level, count));
  }
}

void QuickJoinLobby::reloadRank(std::vector<st_Rank> topPlayers) { topPlayers_->setPlayers(std::move(topPlayers)); }

void QuickJoinLobby::onChatMessage(std::string_view sender, std::string_view text) { chat_->addChat(sender, text); }

void QuickJoinLobby::onEnter() {
  LobbyEvents::getInstance().miniGameHostEntered.emit(*this);
  showMainView();
  sendToServer(CmdSendGetBetConfig());
  sendToServer(encode<CmdSendGetTopUser>());
  sendToServer(CmdSendEnterLobby());
}

void QuickJoinLobby::onEnterTransitionDidFinish() {
  // Set once the transition is over and taken back in onExit(), so the lobby is the detector's
  // delegate just while it is on show.
  DisconnectDetector::getInstance().setDelegate(this);
  header_->reloadProfile();
  explainLeaveReason(guarded(this, leaveGameServer));
}

void QuickJoinLobby::onExit() { DisconnectDetector::getInstance().removeDelegate(); }

void QuickJoinLobby::onDisconnect() {
  log::debug("connection has been lost.");
  DisconnectDetectorDelegate::onDisconnect();
}

// Serves both the first entry and the return from a payment panel. The targets are fixed places,
// not offsets, so a second call does no harm.
void QuickJoinLobby::showMainView() {
  slide(*chat_, {12, 70}, true);
  slide(*topPlayerBox_, {getWidth() - 342, 70}, true);
  slide(*gridHolder_, {0, 0}, true);
  header_->reloadProfile();
  setTouchLayer(false);
}

// The chat leaves to the left, the top players to the right and the bets downwards. Header and top
// bar stay.
void QuickJoinLobby::hideMainView() {
  slide(*chat_, {-400, 70}, false);
  slide(*topPlayerBox_, {getWidth() + 400, 70}, false);
  slide(*gridHolder_, {0, -350}, false);
}

void QuickJoinLobby::giveWayToPanel(Signal<PaymentGuiDelegate&>& request) {
  enterGuiPayment();
  hideMainView();
  // The wait is as long as the slide, so the panel is asked for when the lobby's own are out of
  // the way. The signal is held by reference meanwhile and must outlive the delay; the callers
  // pass signals of the LobbyEvents instance.
  runAction(after(kSlideTime, [this, &request] { request.emit(*this); }));
}

void QuickJoinLobby::onBetItemSelected(std::size_t level) {
  SoundManager::playButtonClick();
  // With the statuses true, false, true, a tap on level 1 plays the click and sends nothing, and
  // so would level 3, which has no status.
  if (level >= BetConfigVO::status.size() || !BetConfigVO::status[level]) return;
  sendToServer(CmdSendQuickJoin(level));
  WaitingScreen::startWaitingFor(kQuickJoinTimeOut, TableCommand::JoinRoomSuccess, LobbyCommand::QuickPlayResult);
}

void QuickJoinLobby::onQuitBtnClicked() {
  ApiEmail::getEmailNotify();
  SoundManager::playCloseWindow();
  WaitingScreen::startWaitingForServer(kLeaveTimeOut);
  sendToServer(CmdSendLeaveLobby());
}

void QuickJoinLobby::onChargeBtnClicked() {
  // With payment switched off the packages are offered instead, and the lobby's panels stay where
  // they are.
  if (ConfigLoader::getInstance().enable_payment()) {
    giveWayToPanel(LobbyEvents::getInstance().topUpRequested);
  } else {
    offerPackages();
  }
  SoundManager::playButtonClick();
}

void QuickJoinLobby::onExchangeBtnClicked() {
  giveWayToPanel(LobbyEvents::getInstance().exchangeRequested);
  SoundManager::playButtonClick();
}

}  // namespace cardhall
