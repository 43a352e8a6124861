/*
 * Lays out the doors around the middle of the window, with the strip of results and the three
 * shared sale buttons, and passes the state of the table on to them. The doors live in items_,
 * filled once from kDoorPlaces; a lookup of a door that is not in that list throws. A new result
 * goes through pushHistory(), which adds its mark and, if animated, has lightWinners() show a
 * banner and light doors until the next reset().
 */
#include "games/xocdia_taixiu/xocdia/view/XocDiaTableView.h"

#include <fmt/core.h>

#include "games/xocdia_taixiu/xocdia/view/XocDiaLook.h"
#include "ui/Kit.h"

namespace cardhall {

namespace art {
constexpr auto kStrip = "contentUI/contentXocDia/bg_nen.png";
constexpr auto kSellEven = "contentUI/contentXocDia/button_banchan.png";
constexpr auto kCoverAll = "contentUI/contentXocDia/button_caican.png";
constexpr auto kSellOdd = "contentUI/contentXocDia/button_banle.png";
constexpr std::string_view kMark = "contentUI/contentXocDia/r{}.png";
constexpr std::string_view kResult = "contentUI/contentXocDia/Text/result{}.png";
}  // namespace art

namespace {

struct DoorPlace {
  XocDiaDoor door;
  // The point of the door that is laid at `fromCenter`, measured from the middle of the window.
  Vec2 anchorPoint;
  Vec2 fromCenter;
};

// The big doors meet at the middle, their lower corners 40 above it. The small ones hang by their
// top edges from 30, which leaves a gap of 10 between the rows.
constexpr DoorPlace kDoorPlaces[] = {
    {XocDiaDoor::Even, anchor::kBottomRight, {0, 40}}, {XocDiaDoor::Odd, anchor::kBottomLeft, {0, 40}},
    {XocDiaDoor::FourRed, anchor::kTop, {-295, 30}},   {XocDiaDoor::FourBlack, anchor::kTop, {-97.5, 30}},
    {XocDiaDoor::ThreeRed, anchor::kTop, {97.5, 30}},  {XocDiaDoor::ThreeBlack, anchor::kTop, {295, 30}},
};

constexpr std::size_t kHistoryLength = 15;
constexpr float kResultSeconds = 2;
constexpr float kNoticeFadeSeconds = 0.3F;
constexpr int kNoticeZ = 100;
constexpr float kAboveBigDoor = 20;

}  // namespace

XocDiaTableView::XocDiaTableView(const XocDiaDoorActions& actions) {
  const Vec2 center = winSize().center();
  for (const DoorPlace& place : kDoorPlaces) {
    items_[place.door] =
        addAt(XocDiaSlotItem::create(place.door, actions), place.anchorPoint, center + place.fromCenter);
  }
  // The small doors end 95 below the middle (30 - 125), and the strip, 65 high, starts at 135 -
  // 32.5 = 102.5 below it.
  strip_ = addAt(NinePatch::create(art::kStrip, {790, 65}), center - Vec2{0, 135});

  const auto menu = addMenu(*this);
  const auto addButton = [&](std::string_view picture, float x, Callback onTap) {
    return menu->addAt(createRequestButton(picture, std::move(onTap)), {x, 80});
  };
  // Calls the same callback as the door's own sell button, so whoever receives it cannot tell the
  // two apart.
  sellEven_ = addButton(art::kSellEven, 500, [sell = actions.sell] { sell(XocDiaDoor::Even); });
  coverAll_ = addButton(art::kCoverAll, 740, actions.coverAll);
  sellOdd_ = addButton(art::kSellOdd, 980, [sell = actions.sell] { sell(XocDiaDoor::Odd); });
  // Must come last: it reaches the doors and all three buttons.
  reset();
}

void XocDiaTableView::enableBetting(bool ofBigDoors, bool isEnabled) {
  for (const auto& [door, item] : items_) {
    // Doors of the other kind keep their state.
    if (st_XocDiaSlotInfo::isCuaDai(door) == ofBigDoors) item->setBetEnabled(isEnabled);
  }
}

void XocDiaTableView::showBanCuaBtn(bool isShown) {
  for (const auto& [door, item] : items_) item->setSellEnabled(isShown);
  for (const auto& button : {sellEven_, coverAll_, sellOdd_}) offerButton(*button, isShown);
}

// The small doors stay on sale. Covering all doors is withdrawn together with the two big sales.
void XocDiaTableView::banCuaDai() {
  banCua(XocDiaDoor::Even);
  banCua(XocDiaDoor::Odd);
  for (const auto& button : {sellEven_, coverAll_, sellOdd_}) offerButton(*button, false);
}

// A sale and a cover are held apart, but one call sets both, so the caller has to pass the current
// state of each.
void XocDiaTableView::holdSales(bool isSaleHeld, bool isCoverHeld) {
  for (const auto& [door, item] : items_) item->holdSale(isSaleHeld);
  holdButton(*sellEven_, isSaleHeld);
  holdButton(*sellOdd_, isSaleHeld);
  holdButton(*coverAll_, isCoverHeld);
}

void XocDiaTableView::setIsHost(bool isHost) {
  for (const auto& [door, item] : items_) item->setIsHost(isHost);
}

void XocDiaTableView::setRatio(const XocDiaRatios& ratios) {
  for (const auto& [door, item] : items_) item->setRatio(ratios.getHs(door));
}

// The doors withdraw their own sell buttons; showBanCuaBtn() is still needed for the three shared
// ones. The history stays.
void XocDiaTableView::reset() {
  for (const auto& [door, item] : items_) item->reset();
  showBanCuaBtn(false);
}

void XocDiaTableView::pushHistory(XocDiaDoor result, bool isAnimated) {
  marks_.push_back(strip_->addChild(Sprite::create(fmt::format(art::kMark, static_cast<int>(result)))));
  // One mark is added per call, so dropping one is enough. It happens before the marks are placed,
  // so that the rest move up from the left end.
  if (marks_.size() > kHistoryLength) popHistory();
  for (int index = 0; const auto& mark : marks_) {
    // For marks 30 wide the centers lie at 30, 75, 120 and so on.
    mark->setPosition({(mark->getWidth() + 15) * index++ + 30, strip_->getHeight() / 2});
  }
  if (isAnimated) lightWinners(result);
}

// Needs at least one mark. The sprite is taken off the strip first, while marks_ still leads to
// it.
void XocDiaTableView::popHistory() {
  marks_.front()->removeFromParent();
  marks_.pop_front();
}

void XocDiaTableView::setHistory(const std::vector<XocDiaDoor>& results) {
  while (!marks_.empty()) popHistory();
  // A list longer than the strip keeps its end: of 20 results the first 5 drop out again.
  for (const XocDiaDoor result : results) pushHistory(result, false);
}

// The banner of a result names the coins, so it may lie over them, but a door's amounts stay in sight. On a small door
// it hangs down over the strip below, whose newest mark is at its other end; on a big door it stands on the boxes and
// reaches a little above the door, short of the seats.
void XocDiaTableView::placeClearOfAmounts(Sprite& notice, const XocDiaSlotItem& item) {
  const Rect free = item.getFreeWorldBox();
  const bool isBig = st_XocDiaSlotInfo::isCuaDai(item.getSlotId());
  // On a small door the free part is 40 high, so the banner gets 80: the coins and as much again
  // below the door.
  const float height = isBig ? free.size.height + kAboveBigDoor : 2 * free.size.height;
  // Never enlarges. In a space of 188 by 80, a banner of 376 by 100 has the ratios 0.5 and 0.8 and
  // is drawn at half size.
  const float scale = std::min({1.0F, free.size.width / notice.getWidth(), height / notice.getHeight()});
  notice.setScale(scale);
  notice.setPosition(
      {free.center().x, isBig ? free.bottom() + notice.getHeight() * scale / 2 : free.top() - height / 2});
}

void XocDiaTableView::lightWinners(XocDiaDoor result) {
  const XocDiaDoor bigDoor = st_XocDiaSlotInfo::getCuaDai(result);
  // TwoAndTwo has no door of its own, so its banner goes to the big door, which is then lit twice
  // to no effect.
  const XocDiaDoor door = result == XocDiaDoor::TwoAndTwo ? bigDoor : result;
  const auto notice =
      showXocDiaNotice(fmt::format(art::kResult, static_cast<int>(result)), getSlotPosition(door), kResultSeconds);
  // Replaces the door's center, given above as a first position, now that the size of the picture
  // is known.
  placeClearOfAmounts(*notice, getSlotItem(door));
  getSlotItem(door).animIsCorrect();
  getSlotItem(bigDoor).animIsCorrect();
}

Ref<Sprite> showXocDiaNotice(std::string_view picture, Vec2 point, float seconds) {
  auto notice = Sprite::create(picture);
  notice->setPosition(point);
  // The fade comes on top of `seconds`: a result is gone after 2.3 seconds. The caller may still
  // move or scale the returned sprite, as lightWinners() does.
  EffectUtil::play(notice, sequence(delay(seconds), fadeOut(kNoticeFadeSeconds)), kNoticeZ);
  return notice;
}

}  // namespace cardhall
