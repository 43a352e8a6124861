/*
 * Builds one betting door as a layer and keeps its two amounts. The constructor picks the big or
 * the small layout, and that layout must fill total_ and bet_ before reset() runs, because reset()
 * writes through their labels. Taps leave through the bet and sell callbacks with the door as
 * argument. Amounts come in through the header's setters, which meet in set(): it stores the value
 * at once and may let the label follow later.
 */
#include "games/xocdia_taixiu/xocdia/view/XocDiaSlotItem.h"

#include <cmath>

#include <fmt/core.h>

#include "games/xocdia_taixiu/xocdia/view/XocDiaLook.h"
#include "ui/Kit.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {

namespace art {
constexpr auto kHighlight = "contentUI/common/bg.png";
constexpr auto kBetArea = "contentUI/contentXocDia/bgTieu.png";
constexpr auto kSell = "contentUI/contentXocDia/button_bancua.png";
constexpr auto kBox = "contentUI/contentXocDia/bg_text.png";
constexpr auto kBigTotalBox = "contentUI/contentXocDia/bg_chiptong.png";
constexpr auto kEven = "contentUI/contentXocDia/icon_chan.png";
constexpr auto kOdd = "contentUI/contentXocDia/icon_le.png";
}  // namespace art

namespace {

constexpr auto kTotalCaption = "t_m18";
constexpr auto kBetCaption = "t_m19";

constexpr Size kBigDoorSize{393, 95};
constexpr Size kSmallDoorSize{188, 125};
constexpr Size kSmallBoxSize{175, 35};
constexpr float kMargin = 7.5F;
constexpr float kFontSize = 24;
constexpr float kRatioWidth = 50;
constexpr Color kHighlightColor{223, 80, 5};
constexpr int kPressedOpacity = 100;
constexpr float kCountSeconds = 0.23F;
constexpr int kBoxZ = 10;

}  // namespace

XocDiaSlotItem::XocDiaSlotItem(XocDiaDoor door, const XocDiaDoorActions& actions) : door_(door) {
  const bool isBig = st_XocDiaSlotInfo::isCuaDai(door);
  const Size size = isBig ? kBigDoorSize : kSmallDoorSize;
  // Comes before any child is placed, since the layout below reads the door's own center, width
  // and height.
  setContentSize(size);
  highlight_ = addAt(NinePatch::create(art::kHighlight, size), getCenter());
  highlight_->setColor(kHighlightColor);

  const auto menu = addMenu(*this);
  // The callbacks are copied into the buttons, because `actions` is only a reference and a tap
  // comes long after the constructor has returned.
  betArea_ = ButtonUtil::createButtonWith9patch(art::kBetArea, color::kWhite, kPressedOpacity, size,
                                                [bet = actions.bet, door] { bet(door); });
  menu->addAt(betArea_, anchor::kBottomLeft, {});
  sellButton_ = menu->addChild(createRequestButton(art::kSell, [sell = actions.sell, door] { sell(door); }));

  if (isBig) {
    buildBigDoor();
  } else {
    buildSmallDoor();
  }
  // Possible only now that the layout has placed the box. The center is taken from the bounding
  // box because a big door's box is placed by a corner and a small door's is not.
  sellButton_->setPosition(bet_.box->getBoundingBox().center());
  reset();
}

// The box may come in unplaced: its caption and number are laid out in its own coordinates and
// move along with it.
XocDiaSlotItem::Amount XocDiaSlotItem::addAmount(const Ref<Node>& box, std::string_view captionKey,
                                                 Color captionColor) {
  addChild(box, kBoxZ);
  const auto caption = LabelUtil::createLabelUtil(ConfigLoader::CFS(captionKey), kFontSize, captionColor);
  if (st_XocDiaSlotInfo::isCuaDai(door_)) {
    // On a big door the caption stands above the box: the bet box spans 10 to 46 in height, so its
    // caption starts at 51.
    box->addAt(caption, anchor::kBottomLeft, {20, box->getHeight() + 5});
  } else {
    box->addAt(caption, anchor::kLeft, {kMargin, box->getHeight() / 2});
  }
  // Held by its right end, the number grows to the left and stays inside the box's right edge.
  const auto label =
      box->addAt(NumberLabelUtil::create(kFontSize), anchor::kRight, {box->getWidth() - 5, box->getHeight() / 2});
  label->setEnableAnimation(true);
  label->setAnimationTime(kCountSeconds);
  return {.box = box, .label = label};
}

// The boxes keep to the outer end, away from the bowl.
void XocDiaSlotItem::buildBigDoor() {
  // The second box is placed from the bounding box of the first, so the order of the two differs
  // between the doors. On Odd the bet box ends at 393 - 10 = 383 and starts at 245, which puts the
  // right end of the total at 240.
  total_ = addAmount(NinePatch::create(art::kBigTotalBox), kTotalCaption, color::kYellow);
  bet_ = addAmount(NinePatch::create(art::kBox, {138, 36}), kBetCaption, color::kWhite);
  if (door_ == XocDiaDoor::Even) {
    addAt(Sprite::create(art::kEven), anchor::kBottom, {getWidth() / 2 - 40, getHeight() - 20});
    total_.box->place(anchor::kBottomLeft, {10, 10});
    bet_.box->place(anchor::kBottomLeft, {total_.box->getBoundingBox().right() + 5, 10});
  } else {
    addAt(Sprite::create(art::kOdd), anchor::kBottom, {getWidth() / 2 + 40, getHeight() - 20});
    bet_.box->place(anchor::kBottomRight, {getWidth() - 10, 10});
    total_.box->place(anchor::kBottomRight, {bet_.box->getBoundingBox().left() - 5, 10});
  }
}

void XocDiaSlotItem::buildSmallDoor() {
  total_ = addAmount(NinePatch::create(art::kBox, kSmallBoxSize), kTotalCaption, color::kYellow);
  bet_ = addAmount(NinePatch::create(art::kBox, kSmallBoxSize), kBetCaption, color::kWhite);
  // From the top of a door 125 high: the total is centered at 125 - 17.5 - 7.5 = 100 and the bet
  // at 100 - 42.5 = 57.5. The bet box therefore ends at 40, and the coins and the ratio share the
  // band below.
  total_.box->setPosition({getWidth() / 2, getHeight() - kSmallBoxSize.height / 2 - kMargin});
  bet_.box->setPosition(total_.box->getPosition() - Vec2{0, kSmallBoxSize.height + kMargin});

  for (int index = 0; index < st_XocDiaSlotInfo::kCoinCount; ++index) {
    // Red coins come first: with a red count of 3, indexes 0 to 2 are red and index 3 is black.
    const bool isRed = index < st_XocDiaSlotInfo::getRedCount(door_);
    const auto coin = Sprite::create(isRed ? art::kXocDiaRedFace : art::kXocDiaBlackFace);
    addAt(coin, anchor::kBottomLeft, {index * (coin->getWidth() - 5) + 7, 10})->setScale(0.62F);
  }
  // The text holds until the first setRatio().
  ratioLabel_ = addAt(LabelUtil::createLabelUtil("1:2", kFontSize), anchor::kBottomRight, {getWidth() - 13, 5});
}

// The label takes the amount as it is by then, so that a late step cannot undo a newer one.
void XocDiaSlotItem::set(Amount& amount, Gold value, float wait) {
  // Stored before any wait, so getTotal(), getBet() and the update methods work with the new
  // amount while the label still shows the old one. A negative value becomes 0.
  amount.value = std::max<Gold>(value, 0);
  // The reference outlives the wait because it is to total_ or bet_, members of the item that runs
  // the action. Set 100 with a wait, then 300 without: the label goes to 300 at once, and the late
  // step writes 300 again.
  const auto show = [&amount] { amount.label->setNumber(amount.value); };
  if (wait > 0) return runAction(after(wait, show));
  show();
}

void XocDiaSlotItem::setBetEnabled(bool isEnabled) { betArea_->setEnabled(isEnabled); }

void XocDiaSlotItem::setSellEnabled(bool isEnabled) { offerButton(*sellButton_, isEnabled); }

void XocDiaSlotItem::holdSale(bool isHeld) { holdButton(*sellButton_, isHeld); }

bool XocDiaSlotItem::isSellable() const { return sellButton_->isVisible() && sellButton_->isEnabled(); }

void XocDiaSlotItem::setRatio(float ratio) {
  // A big door never creates this label, so the table may pass a ratio to every door.
  if (!ratioLabel_) return;
  // A whole ratio has no decimals and any other is rounded to one: 3 gives "1:3", 2.5 gives
  // "1:2.5".
  ratioLabel_->setString(fmt::format("1:{:.{}f}", ratio, ratio == std::trunc(ratio) ? 0 : 1));
  shrinkToWidth(*ratioLabel_, kRatioWidth);
}

// The ratio and the visibility of the bet box, set by setIsHost(), are left as they are.
void XocDiaSlotItem::reset() {
  setGoldTotal(0);
  setBet(0);
  highlight_->setOpacity(0);
  setBetEnabled(false);
  setSellEnabled(false);
}

Rect XocDiaSlotItem::getFreeWorldBox() const {
  const Rect door = getWorldBox();
  // On a big door the boxes lie at the bottom, so the free part starts at the top of the total. On
  // a small door they lie at the top, so it ends at the bottom of the bet box, the lower of the
  // two.
  const float amountsEdge =
      st_XocDiaSlotInfo::isCuaDai(door_) ? total_.box->getWorldBox().top() : bet_.box->getWorldBox().bottom();
  if (st_XocDiaSlotInfo::isCuaDai(door_))
    return {{door.left(), amountsEdge}, {door.size.width, door.top() - amountsEdge}};
  return {door.origin, {door.size.width, amountsEdge - door.bottom()}};
}

Vec2 XocDiaSlotItem::getChipPosition() const {
  return total_.box->convertToWorldSpace({30, total_.box->getHeight() / 2});
}

}  // namespace cardhall
