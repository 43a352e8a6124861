/*
 * Lets the player put together a bet from chips or typed digits. TX_KeyBoard keeps a running
 * amount and, when the player's gold covers it, hands each new one to TX_EditBox, which displays
 * it and tells its delegate when editing begins and ends. Both classes hold an amount of their
 * own, so a reset has to reach both: opening the box and switching pads do so through
 * updateValue(0) and setKeyBoardNumber.
 */
#include "games/xocdia_taixiu/taixiu/view/TX_EditBox.h"

#include "core/model/TaiXiuVO.h"
#include "core/model/UserVO.h"
#include "core/text/StringUtil.h"
#include "engine/render/NinePatch.h"
#include "ui/Stacking.h"
#include "ui/dialogs/MessageTipUtil.h"
#include "ui/widgets/BetItem.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr char kClosedFrame[] = "contentUI/contentTaiXiu/khung_nhap.png";
constexpr char kOpenFrame[] = "contentUI/contentTaiXiu/khung.png";
constexpr char kChip[] = "contentUI/contentTaiXiu/khung-cuoc.png";
constexpr char kKey[] = "contentUI/contentTaiXiu/bg_nhapsokhac.png";
constexpr char kDelete[] = "contentUI/contentTaiXiu/icon_del.png";
constexpr char kOk[] = "contentUI/contentTaiXiu/bt_dongy.png";
constexpr char kOtherNumber[] = "contentUI/contentTaiXiu/bt_sokhac.png";
constexpr char kQuickChips[] = "contentUI/contentTaiXiu/bt_chonnhanh.png";
constexpr char kCancel[] = "contentUI/contentTaiXiu/bt_huy.png";
}  // namespace art

constexpr float kFontSize = 30;
constexpr Color kPlaceholderColor{166, 166, 166};
constexpr Vec2 kTextOffset{0, 8};

constexpr int kChipsPerRow = 4;
constexpr float kChipSpacing = 200;
constexpr int kKeysPerRow = 6;
constexpr float kKeySpacing = 150;
constexpr Size kKeySize{135, 60};
constexpr float kFirstRowY = 220;
constexpr float kRowSpacing = 80;
constexpr int kKeyOpacity = 200;
constexpr int kPressedKeyOpacity = 150;
constexpr float kButtonGap = 15;
constexpr float kOkMargin = 10;

// The pad's keys in order: nine digits, 0, "000" and delete.
constexpr int kZeroKey = 9;
constexpr int kThousandKey = 10;
constexpr int kDeleteKey = 11;
// Twelve keys fill two rows of kKeysPerRow.
constexpr int kKeys = 12;

// Called once for the normal and once for the pressed look, since a button needs a separate node
// for each.
Ref<Node> keyLook(int opacity) {
  auto look = NinePatch::create(art::kKey, kKeySize);
  look->setOpacity(opacity);
  return look;
}

// Key indices are not digits: key 0 types a 1. From 12, key 4 gives 125, the zero key 120, "000"
// 12000 and delete 1. From 0, both zero keys and delete leave 0.
Gold typed(Gold amount, int key) {
  if (key < kZeroKey) return amount * 10 + key + 1;
  switch (key) {
    case kZeroKey: return amount * 10;
    case kThousandKey: return amount * 1000;
    case kDeleteKey: return amount / 10;
    default: return amount;
  }
}

// Rows of keys, the first on top, centred across the screen.
Vec2 keyPosition(int index, int perRow, float spacing) {
  // In a window 1000 wide, four chips 200 apart leave a margin of 100 on either side. Chip 5 is in
  // column 1 of row 1 and stands at x = 400, y = 140.
  const int column = index % perRow;
  const int row = index / perRow;
  return {static_cast<float>(column + 1) * spacing - spacing / 2 +
              (winSize().width - spacing * static_cast<float>(perRow)) / 2,
          kFirstRowY - kRowSpacing * static_cast<float>(row)};
}

}  // namespace

// Both pads are built once and lie over the same area; setKeyBoardNumber chooses between them.
TX_KeyBoard::TX_KeyBoard(TX_EditBox& box) : box_(box) {
  chipMenu_ = addMenu(*this);
  for (int chip = 0; chip < static_cast<int>(kChipValues.size()); ++chip) {
    auto item = BetItem::getBetItem(kChipValues[chip], true, guarded(this, [this, chip] { onBetItemSelected(chip); }),
                                    art::kChip);
    item->setTag(chip);
    item->setOpacity(kKeyOpacity);
    chipMenu_->addAt(item, keyPosition(chip, kChipsPerRow, kChipSpacing));
  }
  numberMenu_ = addMenu(*this);
  for (int key = 0; key < kKeys; ++key) {
    auto item = Button::create(keyLook(kKeyOpacity), keyLook(kPressedKeyOpacity),
                               guarded(this, [this, key] { onNumberItemClicked(key); }));
    item->setTag(key);
    if (key == kDeleteKey) {
      item->addAt(Sprite::create(art::kDelete), item->getCenter());
    } else {
      // Keys 0 to 8 carry 1 to 9, in step with typed().
      const std::string caption = key < kZeroKey ? std::to_string(key + 1) : key == kZeroKey ? "0" : "000";
      item->addAt(LabelUtil::createLabelUtil(caption, kFontSize), item->getCenter());
    }
    numberMenu_->addAt(item, keyPosition(key, kKeysPerRow, kKeySpacing));
  }
  // The number pad is just the state after building: TX_EditBox::show turns to the chips each time
  // it opens.
  setKeyBoardNumber(true);
}

void TX_KeyBoard::setKeyBoardNumber(bool isNumberPad) {
  // The amount starts anew on every switch, since chips add to it while digits are appended to it.
  amount_ = 0;
  chipMenu_->setVisible(!isNumberPad);
  // Touch goes along with visibility, so that the pad out of sight does not answer for the one
  // shown.
  chipMenu_->setTouchEnabled(!isNumberPad);
  numberMenu_->setVisible(isNumberPad);
  numberMenu_->setTouchEnabled(isNumberPad);
}

// The hidden pad gets the priority too, so a later switch needs no further call.
void TX_KeyBoard::setTouchPriority(int priority) {
  chipMenu_->setTouchPriority(priority);
  numberMenu_->setTouchPriority(priority);
}

// The keyboard and the box change together or not at all. With 5000 gold and 600 typed, another 0
// would make 6000: the tip appears and 600 stays in both.
void TX_KeyBoard::offer(Gold amount) {
  if (amount > UserVO::gold) return showTip("t_m2", zorder::kTipOverDialog);
  amount_ = amount;
  box_.updateValue(amount);
}

void TX_KeyBoard::onBetItemSelected(int chip) {
  if (chip < 0 || chip >= static_cast<int>(kChipValues.size())) return;
  // Chips add up, so tapping one twice counts its value twice.
  const Gold amount = amount_ + kChipValues[chip];
  // The bet has 32 bits on the wire.
  if (amount > std::numeric_limits<std::int32_t>::max()) return;
  offer(amount);
}

void TX_KeyBoard::onNumberItemClicked(int key) {
  const Gold amount = typed(amount_, key);
  // A number that grows too long is ignored without a tip, and the amount before it stays.
  if (amount > kMostTyped) return;
  offer(amount);
}

TX_EditBox::TX_EditBox(TX_EditBoxDelegate& delegate) : delegate_(delegate) {
  frame_ = addAt(Sprite::create(art::kClosedFrame), anchor::kCenter, kFrameSize.center());
  amountLabel_ = frame_->addAt(LabelUtil::createLabelUtil("", kFontSize), frame_->getCenter() + kTextOffset);
  amountLabel_->setVisible(false);
  placeholder_ =
      frame_->addAt(LabelUtil::createLabelUtil("0", kFontSize, kPlaceholderColor), frame_->getCenter() + kTextOffset);
  keyboard_ = addChild(TX_KeyBoard::create(*this));

  menu_ = addMenu(*this);
  auto tapArea = ButtonUtil::createButtonWithImage(art::kClosedFrame, guarded(this, &TX_EditBox::show));
  // The frame is a plain sprite and takes no taps. This invisible button with the same picture
  // takes them in its place.
  tapArea->setOpacity(0);
  menu_->addAt(tapArea, anchor::kBottomLeft, {});
  okButton_ = menu_->addChild(ButtonUtil::createButtonWithImage(art::kOk, guarded(this, &TX_EditBox::onOkBtnClicked)));
  numberButton_ = menu_->addChild(
      ButtonUtil::createButtonWithImage(art::kOtherNumber, guarded(this, &TX_EditBox::onNumberBtnClicked)));
  // The buttons beside OK are anchored at the edge that faces it, so show() can measure the gap
  // from edge to edge, whatever their widths.
  numberButton_->setAnchorPoint(anchor::kRight);
  quickButton_ = menu_->addChild(
      ButtonUtil::createButtonWithImage(art::kQuickChips, guarded(this, &TX_EditBox::onQuickChoiceBtnClicked)));
  quickButton_->setAnchorPoint(anchor::kRight);
  cancelButton_ =
      menu_->addChild(ButtonUtil::createButtonWithImage(art::kCancel, guarded(this, &TX_EditBox::onCancelBtnClicked)));
  cancelButton_->setAnchorPoint(anchor::kLeft);

  setContentSize(kFrameSize);
  setAnchorIgnored(false);
  setAnchorPoint(anchor::kCenter);
  // This has to come last, since hide() touches the frame, the labels, the keyboard and the
  // buttons made above.
  hide();
}

// Zero counts as nothing entered: the grey placeholder takes the label's place, and the label's
// old text stays behind unseen.
void TX_EditBox::updateValue(Gold amount) {
  amount_ = amount;
  amountLabel_->setVisible(amount != 0);
  placeholder_->setVisible(amount == 0);
  if (amount != 0) amountLabel_->setString(StringUtil::formatNumber(amount));
}

void TX_EditBox::show() {
  // Outside the betting phase a tap on the box does nothing.
  if (TaiXiuVO::turnType != TaiXiuPhase::Betting) return;
  frame_->setPicture(art::kOpenFrame);
  // The delegate is told before the reset below, so during this call amount_ still holds the value
  // of the last editing.
  delegate_.editBoxEditingDidBegin(*this);
  onQuickChoiceBtnClicked();
  // The reset has just brought the placeholder back. It is hidden again so that the open box stays
  // empty until a key or chip is accepted.
  amountLabel_->setString("");
  placeholder_->setVisible(false);

  // padOrigin_ is given in the parent's coordinates and goes through world coordinates into the
  // box's own. When it is not set, the world's origin serves. The keys are centred by the window's
  // width, so the pad must not simply start at the box's corner.
  const Vec2 origin = convertToNodeSpace(padOrigin_ ? getParent()->convertToWorldSpace(*padOrigin_) : Vec2{});
  keyboard_->setPosition(origin);
  const Vec2 ok = origin + Vec2{winSize().width / 2, okButton_->getHeight() / 2 + kOkMargin};
  okButton_->setPosition(ok);
  cancelButton_->setPosition({ok.x + okButton_->getWidth() / 2 + kButtonGap, ok.y});
  quickButton_->setPosition({ok.x - okButton_->getWidth() / 2 - kButtonGap, ok.y});
  // The two switch buttons share one place, since just one of them is visible at a time.
  numberButton_->setPosition(quickButton_->getPosition());

  for (Node* shown :
       std::initializer_list<Node*>{keyboard_.get(), okButton_.get(), cancelButton_.get(), numberButton_.get()}) {
    shown->setVisible(true);
  }
  // The pad opens on the chips, so the button that leads to them has nothing to offer yet.
  quickButton_->setVisible(false);
}

// This changes the display alone: amount_ keeps its value, even though the placeholder shows, and
// the delegate is not told.
void TX_EditBox::hide() {
  frame_->setPicture(art::kClosedFrame);
  placeholder_->setVisible(true);
  amountLabel_->setVisible(false);
  for (Node* hidden : std::initializer_list<Node*>{keyboard_.get(), okButton_.get(), cancelButton_.get(),
                                                   numberButton_.get(), quickButton_.get()}) {
    hidden->setVisible(false);
  }
}

void TX_EditBox::setTouchPriority(int priority) {
  menu_->setTouchPriority(priority);
  keyboard_->setTouchPriority(priority);
}

// Serves both the button and show(). Whatever was typed is discarded, in the box by updateValue
// and in the keyboard by the switch.
void TX_EditBox::onQuickChoiceBtnClicked() {
  updateValue(0);
  keyboard_->setKeyBoardNumber(false);
  quickButton_->setVisible(false);
  quickButton_->setEnabled(false);
  numberButton_->setVisible(true);
  numberButton_->setEnabled(true);
}

// The chips' sum is dropped here, or the first digit would be appended to it.
void TX_EditBox::onNumberBtnClicked() {
  updateValue(0);
  keyboard_->setKeyBoardNumber(true);
  numberButton_->setVisible(false);
  numberButton_->setEnabled(false);
  quickButton_->setVisible(true);
  quickButton_->setEnabled(true);
}

void TX_EditBox::onOkBtnClicked() {
  // The amount needs no handing over at this point, since each accepted key has already passed it
  // to updateValue. OK with nothing entered ends with 0.
  delegate_.editBoxEditingDidEnd(*this);
  hide();
}

void TX_EditBox::onCancelBtnClicked() {
  // Zero is set before the delegate hears, so cancelling looks to it like an end of editing with
  // no amount.
  updateValue(0);
  delegate_.editBoxEditingDidEnd(*this);
  hide();
}

}  // namespace cardhall
