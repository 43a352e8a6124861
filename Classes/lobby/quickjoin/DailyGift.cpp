/*
 * Shows the login streak as five tiles on a panel and sends the claim for the day the popup holds.
 * Control enters through offer(), which finds or adds the popup by its tag in the shell's top
 * layer. The constructor sets the panel first, because the covers and the tile positions are
 * measured from it. The claim button leads to claimClick(), which sends the stored day and takes
 * the popup down.
 */
#include "lobby/quickjoin/DailyGift.h"

#include <fmt/core.h>

#include "com/security/network/SocketEV.h"
#include "lobby/LobbyRequests.h"
#include "lobby/rooms/RoomView.h"
#include "ui/Kit.h"
#include "ui/dialogs/Gift.h"
#include "ui/shell/SceneCommon.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kPanel = "dg_bg.png";
constexpr std::string_view kTitle = "dg_title.png";
constexpr std::string_view kGiftBox = "contentUI/common/dailygift/gift.png";
constexpr std::string_view kStreakCover = "dg_bg_cover.png";
constexpr std::string_view kTodayCover = "dg_cover_d{}.png";
constexpr std::string_view kClaim = "dg_btnReceive.png";
constexpr std::string_view kTile = "dg_item_bg_nor.png";
constexpr std::string_view kTodayTile = "dg_item_bg_rev.png";
constexpr std::string_view kStrip = "dg_item_bg_nor_2.png";
constexpr std::string_view kTodayStrip = "dg_item_bg_rev_2.png";
constexpr std::string_view kGlow = "dg_vong_sang.png";
constexpr std::string_view kCaption = "dg_text_d{}.png";
constexpr std::string_view kChips = "dg_chip_d{}.png";
constexpr std::string_view kBadge = "dg_item_d{}.png";
}  // namespace art

constexpr int kStreakDays = 5;
// Both the wait per day and the length of the pop: day 1 starts after 0.18 s, day 5 after 0.9 s
// and is done at 1.08 s.
constexpr float kTileStagger = 0.18F;
constexpr float kGlowTurnTime = 1.25F;

// One day's tile, which pops up in its turn.
class DailyGiftItem : public Sprite {
 public:
  DailyGiftItem(int day, bool isToday) : Sprite(isToday ? art::kTodayTile : art::kTile) {
    const auto glow = addAt(Sprite::create(art::kGlow), getCenter());
    if (isToday) {
      glow->runAction(spinForever(kGlowTurnTime));
    } else {
      glow->setColor(color::kGrey);
    }

    const auto strip =
        addAt(Sprite::create(isToday ? art::kTodayStrip : art::kStrip), anchor::kBottom, {getCenter().x, -5}, 2);
    strip->addAt(Sprite::create(fmt::format(art::kCaption, day)), strip->getCenter() + Vec2{0, 3});
    addAt(Sprite::create(fmt::format(art::kChips, day)), getCenter());
    addAt(Sprite::create(fmt::format(art::kBadge, day)), anchor::kTopRight, getContentSize().at(anchor::kTopRight));

    // Without the zero scale a later tile would stand at full size until its delay has passed.
    setScale(0);
    runAction(sequence(delay(day * kTileStagger), eased(ease::elasticInOut(), scaleTo(kTileStagger, 1))));
  }
};

}  // namespace

void DailyGift::offer(SceneCommon& shell, int day) {
  Layer& top = shell.getTopLayer();
  if (!top.getChildByTag(RoomView::DAILY_GIFT_TAG))
    return top.addChild(create(day), 0, RoomView::DAILY_GIFT_TAG)->show();
  // The typed lookup can give null, so a node of another kind under the same tag is left alone.
  // Tiles and cover stay as they were built.
  if (const auto shown = top.getChildByTag<DailyGift>(RoomView::DAILY_GIFT_TAG)) shown->day_ = day;
}

DailyGift::DailyGift(int day) : day_(day) {
  setVisible(false);
  const auto panel = setPanel(Sprite::create(art::kPanel));
  panel->addAt(Sprite::create(art::kTitle), anchor::kTopLeft, {0, panel->getHeight()});
  panel->addAt(Sprite::create(art::kGiftBox), {20, panel->getHeight() - 20});
  addCovers();
  for (int tile = 1; tile <= kStreakDays; ++tile) {
    panel->addAt(make<DailyGiftItem>(tile, tile == day), anchor::kBottomLeft, getItemPos(tile));
  }
  addPanelMenu(1)->addAt(
      ButtonUtil::createButtonWithSpriteFrameName(art::kClaim, color::kGrey, guarded(this, &DailyGift::claimClick)),
      anchor::kBottom, {panel->getCenter().x, 20});
}

void DailyGift::addCovers() {
  Node& panel = *getPanel();
  const auto streak =
      panel.addAt(Sprite::create(art::kStreakCover), anchor::kTop, {panel.getCenter().x - 10, panel.getHeight() + 10});
  streak->runAction(bobForever(2, 10));
  // The day becomes part of a picture's name, so one outside the streak has to leave before that
  // name is made.
  if (day_ < 1 || day_ > kStreakDays) return;
  // It starts together with the streak cover's bobbing and has the same values, which keeps the
  // two in step.
  panel.addAt(Sprite::create(fmt::format(art::kTodayCover, day_)), streak->getBoundingBox().center())
      ->runAction(bobForever(2, 10));
}

Vec2 DailyGift::getItemPos(int day) const {
  const Size panel = getPanel()->getContentSize();
  // On a panel of 630 by 400 the tiles are 120 apart: day 1 at {18, 60}, day 5 at {498, 60}.
  return {(day - 1) * (panel.width - 30) / kStreakDays + 18, panel.height * 0.25F - 40};
}

void DailyGift::claimClick() {
  // The day is read before the removal, which may release the popup; no member is used after that.
  sendToServer(CmdSendClaimDailyGift(day_));
  removeFromParent();
  Gift::showerHeaderWithCoins();
}

}  // namespace cardhall
