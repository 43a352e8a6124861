/*
 * Draws the channel tabs with a marker on the selected one, and asks the server for a channel's
 * tables. A touch is turned into a tab index by tabAt() and goes to onChanelSelected(), which
 * callers may also use directly. There a new tab moves the marker and selects the channel, while
 * the current one is refreshed. The icon that turns meanwhile is the marker's child and travels
 * with it.
 */
#include "lobby/rooms/ChanelList.h"

#include <fmt/core.h>

#include "com/security/network/SocketEV.h"
#include "core/model/RoomVO.h"
#include "lobby/LobbyRequests.h"
#include "lobby/rooms/RoomRules.h"
#include "lobby/rooms/Tiling.h"
#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kTile = "contentUI/contentTL/room/kenh_texture.png";
constexpr std::string_view kMarker = "contentUI/contentTL/room/kenhchon.png";
constexpr std::string_view kRefresh = "contentUI/common/ulti/refresh.png";
constexpr std::string_view kCaption = "contentUI/contentTL/room/kenh_text{}.png";
}  // namespace art

// The tabs share the room between the browser's two corner buttons. Further ones repeat the last caption.
constexpr int kTabsAcross = 4;
constexpr int kLeftMargin = 212;
constexpr int kRightMargin = 245;
constexpr int kRightTouchMargin = 228;
constexpr float kSlideTime = 0.3F;

}  // namespace

// Counted once, so channels that RoomVO gains later get no tab in this row.
ChanelList::ChanelList() : tabCount_(static_cast<int>(RoomVO::channels.size())) {
  setContentSize({winSize().width, 74});
  tileAcross(*this, art::kTile);

  marker_ = addAt(Sprite::create(art::kMarker), anchor::kBottomLeft, {kLeftMargin - 6, 0});
  marker_->setBlendFunc({BlendFactor::DestinationColor, BlendFactor::SourceColor});
  marker_->setVisible(tabCount_ > 0);
  refreshIcon_ = marker_->addChild(Sprite::create(art::kRefresh));
  refreshIcon_->setPosition({marker_->getWidth() - 10 - refreshIcon_->getWidth() / 2, marker_->getCenter().y + 15});
  refreshIcon_->setScale(0.8F);

  for (int index = 0; index < tabCount_; ++index) addChanel(index);
  setTouchPriority(room_browser::kTouchPriority);
  setTouchEnabled(true);
}

int ChanelList::leftOfTab(int index) const {
  // Multiplying before dividing keeps whole-number rounding from adding up. At a width of 1280,
  // 823 are shared out: tab 1 begins at 417 and tab 3 at 829, where three steps of 205 would give
  // 827.
  return kLeftMargin + (static_cast<int>(getWidth()) - kLeftMargin - kRightMargin) * index / kTabsAcross;
}

void ChanelList::addChanel(int index) {
  const int halfTab = (leftOfTab(1) - kLeftMargin) / 2;
  addAt(Sprite::create(fmt::format(art::kCaption, std::min(index + 1, kTabsAcross))),
        {leftOfTab(index) + halfTab + 16, getCenter().y});
}

int ChanelList::tabAt(Vec2 point) const {
  if (!Rect{{}, getContentSize()}.contains(point) || point.x < kLeftMargin) return kNoTab;
  // The touch strips have a right margin of their own: at 1280 they are 210 wide, so a touch at x
  // 640 is 428 / 210 and hits tab 2.
  const int tabWidth = (static_cast<int>(getWidth()) - kLeftMargin - kRightTouchMargin) / kTabsAcross;
  const int tab = static_cast<int>(point.x - kLeftMargin) / tabWidth;
  // The division can yield an index past the last tab when there are few channels.
  return tab < tabCount_ ? tab : kNoTab;
}

bool ChanelList::touchBegan(const Touch& touch) {
  const int tab = tabAt(convertToNodeSpace(touch.location));
  if (tab == kNoTab) return false;
  onChanelSelected(tab);
  SoundManager::playButtonClick();
  return true;
}

void ChanelList::onChanelSelected(int index) {
  if (index < 0 || index >= tabCount_) return;
  // Stores the new index and compares the old one in a single step. The range check above must
  // come first: it keeps kNoTab out, so the first selection can't pass for a repeated one.
  if (std::exchange(current_, index) == index) {
    WaitingScreen::startWaitingFor(room_browser::kAnswerTime, LobbyCommand::RefreshTable);
    sendToServer(CmdSendRefreshTable());
    return refreshIcon_->runAction(repeat(rotateBy(0.35F, 360), 2));
  }

  refreshIcon_->runAction(spinForever(0.25F));
  // An earlier slide would pull the marker elsewhere, and its closing call would stop the icon too
  // soon.
  marker_->stopAllActions();
  // The icon stops when the marker arrives, not when the server answers.
  marker_->runAction(
      sequence(moveTo(kSlideTime, {leftOfTab(index) - 1, 0}), call([this] { refreshIcon_->stopAllActions(); })));
  WaitingScreen::startWaitingFor(room_browser::kAnswerTime, LobbyCommand::SelectChannel);
  sendToServer(encode<CmdSendSelectChannel>(index));
}

// Looked up anew at each call, so no pointer is kept while RoomVO's channels change.
st_channelData* ChanelList::getCurrentChanel() const { return RoomVO::findChannel(current_); }

}  // namespace cardhall
