/*
 * Puts the channel selector, the table list and the buttons on one screen and links them to the
 * server. Selecting a channel does not fill the list: onChannelConfirmed points the list at the
 * channel and asks for its tables, and a later reloadData shows them. Entering the screen
 * registers it for disconnects and selects the first channel again; leaving undoes the
 * registration. hasLeft_ spans both, and keeps the scene from being popped twice.
 */
#include "lobby/rooms/RoomView.h"

#include <fmt/core.h>

#include "com/security/network/SocketEV.h"
#include "core/host/ModelLocator.h"
#include "core/model/RoomVO.h"
#include "core/model/UserVO.h"
#include "engine/scene/Director.h"
#include "lobby/LobbyRequests.h"
#include "lobby/LobbyReturn.h"
#include "lobby/profile/RoomProfile.h"
#include "lobby/profile/RoomProfileManager.h"
#include "lobby/rooms/ChanelList.h"
#include "lobby/rooms/MakeRoom.h"
#include "lobby/rooms/RoomList.h"
#include "lobby/rooms/RoomRules.h"
#include "ui/Kit.h"
#include "ui/dialogs/Gift.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBackground = "contentUI/common/login/login_bg.png";
constexpr std::string_view kMauBinhLogo = "contentUI/contentBINH/v2/mb_logo.png";
constexpr std::string_view kTienLenLogo = "contentUI/contentTLMN/LOGO_tlmn.png";
constexpr std::string_view kPhomLogo = "contentUI/contentTL/room/logo_tala.png";
constexpr std::string_view kBack = "contentUI/contentTL/room/back_icon.png";
constexpr std::string_view kCreate = "contentUI/contentTL/room/kenh_taoban.png";
constexpr std::string_view kCreateCaption = "contentUI/contentTL/room/kenh_taoban_text.png";
constexpr std::string_view kQuickPlay = "contentUI/contentTL/room/kenh_choingay.png";
constexpr std::string_view kQuickPlayCaption = "contentUI/contentTL/room/kenh_choingay_text.png";
constexpr std::string_view kShadow = "contentUI/contentTL/room/kenh_bong.png";
}  // namespace art

constexpr int kQuickPlayLevel = 1;
constexpr int kChannelsWithRefusal = 4;

// A game that is neither of the two tested gets the third logo.
std::string_view logoOfGame() {
  const SocketEV& socket = SocketEV::getInstance();
  return socket.isBinh() ? art::kMauBinhLogo : socket.isTLMN() ? art::kTienLenLogo : art::kPhomLogo;
}

// Both limits are inclusive, and a maximum of kNoLimit stands for no upper limit.
bool suitsPlayer(const st_channelData& channel) {
  return UserVO::gold >= channel.minGold &&
         (channel.maxGold == st_channelData::kNoLimit || UserVO::gold <= channel.maxGold);
}

bool needsSupport() {
  const st_channelData* first = RoomVO::findChannel(0);
  // True for less than a third of the first channel's first bet: for a bet of 1000, 333 gold
  // qualifies (999) and 334 does not (1002). Without a channel or bets there is nothing to
  // compare, so the answer is no.
  return first && !first->bets.empty() && multiplyGold(UserVO::gold, 3) < first->bets.front();
}

}  // namespace

Ref<SceneCommon> RoomView::scene() { return SceneCommon::create(create(), ROOM_VIEW_TAG); }

Ref<RoomView> RoomView::findOnTop() {
  const SceneCommon* shell = SceneCommon::getCurrent();
  return shell ? shell->getViewInGuiLayer<RoomView>(ROOM_VIEW_TAG) : nullptr;
}

RoomView::RoomView() {
  const Size window = winSize();
  const auto background = addAt(Sprite::create(art::kBackground), anchor::kBottomLeft, {});
  background->setScaleXY({window.width / background->getWidth(), window.height / background->getHeight()});
  logo_ = addAt(Sprite::create(logoOfGame()), anchor::kTop, {window.width / 2, window.height - 10});

  // The list leaves 76 units free below it and 170 above, which make up the 246 taken off its
  // height.
  roomList_ = addAt(RoomList::create(window - Size{0, 246}), {0, 76});
  roomList_->setTag(ROOM_LIST_TAG);
  selector_ = addChild(ChanelList::create(), 0, LEVEL_SELECTOR_TAG);
  addButtons();
  addAt(RoomProfile::create(), {35, window.height - 140});

  const auto shadow = addAt(Sprite::create(art::kShadow), anchor::kTopLeft, {0, 74});
  shadow->setScaleX(window.width / shadow->getWidth());
  setBackKeyEnabled(true);
}

void RoomView::addButtons() {
  const auto menu = addMenu(*this, room_browser::kTouchPriority);
  const auto button = [this](std::string_view picture, void (RoomView::*onTap)()) {
    return ButtonUtil::createButtonWithImage(picture, color::kGrey, guarded(this, onTap));
  };
  menu->addAt(button(art::kBack, &RoomView::quitRoom), anchor::kTopRight, {getWidth() - 37, getHeight() - 46});

  const auto create = menu->addAt(button(art::kCreate, &RoomView::createRoom), anchor::kBottomLeft, {});
  create->addAt(Sprite::create(art::kCreateCaption), create->getCenter() - Vec2{10, 0});
  const auto quick = menu->addAt(button(art::kQuickPlay, &RoomView::quickClick), anchor::kBottomRight, {getWidth(), 0});
  quick->addAt(Sprite::create(art::kQuickPlayCaption), quick->getCenter() + Vec2{10, 0});
}

void RoomView::onEnterTransitionDidFinish() {
  DisconnectDetector::getInstance().setDelegate(this);
  reloadProfile();
  // The same view can be entered again after another scene covered it, and without this quitRoom
  // would no longer pop the scene.
  hasLeft_ = false;
  if (ONE_TIME_GIFT) showOneTimeGift();
  // Here this kick has no text of its own.
  if (RoomVO::outRoomReason == kKickedByTable) RoomVO::outRoomReason = kKickedWithoutReason;
  // The reason must have been replaced before this call, which explains whatever is stored. Its
  // callback leaves the game server.
  explainLeaveReason(guarded(this, disconnect));
  if (needsSupport()) Gift::sendSupportBean();
}

void RoomView::onExitTransitionDidStart() {
  // Set as soon as the exit begins, so that a back key or tap during the transition cannot pop a
  // second scene.
  hasLeft_ = true;
  DisconnectDetector::getInstance().removeDelegate();
}

st_channelData* RoomView::getCurrentChannel() const { return selector_->getCurrentChanel(); }

void RoomView::onChannelConfirmed() {
  // Without a selected channel the list keeps its former one, but the refresh request is sent in
  // any case.
  if (const st_channelData* channel = getCurrentChannel()) roomList_->setChannel(channel->index);
  sendToServer(CmdSendRefreshTable());
}

void RoomView::reloadData() { roomList_->reloadData(); }

void RoomView::autoSelectChannel() { selector_->onChanelSelected(0); }

void RoomView::reloadProfile() {
  autoSelectChannel();
  RoomProfileManager::reloadProfile();
}

void RoomView::setLogo(std::string_view picture) { logo_->setPicture(picture); }

void RoomView::showOneTimeGift() {
  if (const SceneCommon* shell = SceneCommon::getCurrent()) {
    // Another gift already has this tag. Returning here leaves ONE_TIME_GIFT raised, so the
    // start-up gift gets its chance on a later entry.
    if (shell->getTopLayer().getChildByTag(DAILY_GIFT_TAG)) return;
    shell->getTopLayer().addChild(Gift::create(GiftType::StartUp), 0, DAILY_GIFT_TAG);
  }
  ONE_TIME_GIFT = false;
}

std::string RoomView::getChannelRefusal(int channelIndex) {
  if (channelIndex < 0 || channelIndex >= kChannelsWithRefusal) return {};
  // The index counts from 0 and the text keys from 1: channel 2 puts the text c_m1006_3 into the
  // sentence c_m1006.
  return ConfigLoader::CFS("c_m1006", ConfigLoader::CFS(fmt::format("c_m1006_{}", channelIndex + 1)));
}

void RoomView::createRoom() {
  const st_channelData* channel = getCurrentChannel();
  if (!channel) return;
  // The first channel carries the list of channel indexes in which tables may be created,
  // whichever channel is selected.
  const std::vector<Gold>& allowed = RoomVO::channels.front().chankenh;
  if (std::ranges::find(allowed, channel->index) != allowed.end()) return makeRoom();
  // For a channel that is neither allowed nor has a refusal text, the tap does nothing.
  if (std::string refusal = getChannelRefusal(channel->index); !refusal.empty()) {
    DialogUtil::showMessageDialog(std::move(refusal));
  }
}

void RoomView::makeRoom() {
  const st_channelData* channel = getCurrentChannel();
  const SceneCommon* shell = SceneCommon::getCurrent();
  // Tested here as well as in createRoom, because this method is public and can be called
  // directly.
  if (!channel || !shell) return;
  SoundManager::playButtonClick();
  // The dialog is built invisible, so it needs show() once it is in the layer.
  shell->getPopupLayer().addChild(MakeRoom::create(channel->bets))->show();
}

void RoomView::quickClick() {
  SoundManager::playButtonClick();
  const st_channelData* channel = getCurrentChannel();
  if (!channel) return;
  const int stakes = SocketEV::getInstance().isTLMN() ? room_browser::kStakesToSitDown : 1;
  // The bar is the first channel's minimum, whichever tab is open. For a minimum of 1000, Tien Len
  // takes 3000 gold and the other games 1000.
  if (UserVO::gold < multiplyGold(RoomVO::channels.front().minGold, stakes)) return showMessage("c_m1037");

  // A player outside the selected channel's limits is moved to the first channel before the
  // request goes out. The request itself names no channel.
  if (!suitsPlayer(*channel)) autoSelectChannel();
  sendToServer(CmdSendQuickJoin(kQuickPlayLevel));
  WaitingScreen::startWaitingFor(room_browser::kAnswerTime, TableCommand::JoinRoomSuccess,
                                 LobbyCommand::QuickPlayResult);
}

void RoomView::quitRoom() {
  SoundManager::playCloseWindow();
  SocketEV::getInstance().disconnect();
  // The first call sets the flag and goes on; a repeated one ends here, before it could pop the
  // scene beneath. The socket is closed in either case.
  if (std::exchange(hasLeft_, true)) return;
  RoomVO::clearAllChanel();
  ModelLocator::getInstance().closeKeyboard();
  Director::getInstance().popScene();
}

// The way out after a leave reason has been explained. It goes through leaveGameServer, whereas
// quitRoom pops the scene itself.
void RoomView::disconnect() {
  RoomVO::clearAllChanel();
  leaveGameServer();
}

}  // namespace cardhall
