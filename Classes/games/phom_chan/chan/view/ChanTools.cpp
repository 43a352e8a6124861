/*
 * Builds the button bars of the local seat and its chip display. In ToolPlayer each button sends a
 * ChanAction through onClick to MyPlayerArea::onToolClick, which decides what to ask of the view.
 * The buttons of ToolGamePlayer only write to the log, and ChanProfileUser pairs a stored amount
 * with a label that can count up to it.
 */
#include "games/phom_chan/chan/view/ChanTools.h"

#include "engine/base/Log.h"
#include "games/phom_chan/chan/view/ChanPlayerArea.h"
#include "ui/widgets/ButtonUtil.h"
#include "ui/widgets/NumberLabelUtil.h"

namespace cardhall {

namespace art {
constexpr char kEat[] = "contentChan/btn_eat_active.png";
constexpr char kEatOff[] = "contentChan/btn_eat_disible.png";
constexpr char kChiu[] = "contentChan/btn_chiu.png";
constexpr char kChiuOff[] = "contentChan/btn_chiu_disible.png";
constexpr char kDuoi[] = "contentChan/btn_duoi_active.png";
constexpr char kDuoiOff[] = "contentChan/btn_duoi_disible.png";
constexpr char kThrow[] = "contentChan/btn_danh_active.png";
constexpr char kThrowOff[] = "contentChan/btn_danh_disible.png";
constexpr char kU[] = "contentChan/btn_u_v2.png";
constexpr char kUOff[] = "contentChan/btn_u_touch_v2.png";
constexpr char kUThrow[] = "contentChan/btn_danh_v2.png";
constexpr char kUThrowOff[] = "contentChan/btn_danh_touch_v2.png";
constexpr char kChipGround[] = "contentChan/bg_chip_profile.png";
constexpr char kChip[] = "contentChan/icon_chip.png";
}  // namespace art

namespace {

constexpr int kToolPriority = -1000;

// Pressed and disabled, it shows the second picture.
Ref<Button> makeButton(const char* normal, const char* off, Callback callback) {
  auto button = Button::create(Sprite::create(normal), Sprite::create(off), std::move(callback));
  // A sprite of its own, since the pressed look already uses the other one made from this picture.
  button->setDisabledLook(Sprite::create(off));
  return button;
}

}  // namespace

ToolPlayer::ToolPlayer(MyPlayerArea& area) : area_(&area) {
  setTouchPriority(kToolPriority);
  const auto menu = addMenu(*this, kToolPriority);
  menu->setAnchorPoint({0.5F, 0});
  // The falling z order, 4 to 1, lets this button cover the edges of its neighbours. If it is 100
  // wide it reaches from -50 to 50, while duoi begins at 30 and throw ends at -30.
  eat_ = menu->addAt(makeButton(art::kEat, art::kEatOff, [this] { onClick(ChanAction::Eat); }), anchor::kCenter, {}, 4);
  const Size eat = eat_->getContentSize();
  menu->addAt(makeButton(art::kChiu, art::kChiuOff, [this] { onClick(ChanAction::Chiu); }), {0.5F, 0},
              {0, 0.4F * eat.height}, 3);
  duoi_ = menu->addAt(makeButton(art::kDuoi, art::kDuoiOff,
                                 [this] {
                                   onClick(ChanAction::Duoi);
                                   // One click uses the button up; it stays disabled until
                                   // setEnableTouchDuoi(true).
                                   setEnableTouchDuoi(false);
                                 }),
                      {0, 0.5F}, {0.3F * eat.width, 0}, 2);
  throw_ = menu->addAt(makeButton(art::kThrow, art::kThrowOff, [this] { onClick(ChanAction::Throw); }), {1, 0.5F},
                       {-0.3F * eat.width, 0}, 1);
}

void ToolPlayer::setEnableTouchThrow(bool isEnabled) { throw_->setEnabled(isEnabled); }

void ToolPlayer::setEnableTouchEated(bool isEnabled) { eat_->setEnabled(isEnabled); }

void ToolPlayer::setEnableTouchDuoi(bool isEnabled) { duoi_->setEnabled(isEnabled); }

void ToolPlayer::onClick(ChanAction action) {
  // The bar does not own the seat, so a click after the seat has gone does nothing.
  if (auto* area = area_.get()) area->onToolClick(action);
}

ToolGamePlayer::ToolGamePlayer() {
  setAnchorPoint(anchor::kBottomLeft);
  const auto menu = addMenu(*this, kToolPriority);
  menu->addAt(makeButton(art::kU, art::kUOff, [] { log::debug("chan: the U button"); }), anchor::kCenter, {});
  const auto throwButton = menu->addAt(
      makeButton(art::kUThrow, art::kUThrowOff, [] { log::debug("chan: the throw button"); }), anchor::kCenter, {});
  // Both buttons sit on the same point, and hiding this one leaves the U button in view.
  throwButton->setVisible(false);
}

ChanProfileUser::ChanProfileUser() {
  setAnchorPoint({0.5F, 0});
  const auto ground = addAt(Sprite::create(art::kChipGround), {0, 0.5F}, {0, -1});
  setContentSize(ground->getContentSize());
  const auto chip = addAt(Sprite::create(art::kChip), {0, 0.5F}, {10, 0});
  // Follows the chip's right edge: with a chip 30 wide the number starts at 10 + 30 + 5 = 45.
  money_ = addAt(NumberLabelUtil::create(0, 24), {0, 0.5F}, {chip->getPosition().x + chip->getWidth() + 5, 0});
  money_->setAnimationTime(1.6F);
  money_->setEnableAnimation(true);
}

// getChip() gives the new amount at once, even while the label is still counting. The animation
// flag is set before the number so that it applies to this change.
void ChanProfileUser::setChip(Gold chips, bool isAnimated) {
  chips_ = chips;
  money_->setEnableAnimation(isAnimated);
  money_->setNumber(chips);
}

}  // namespace cardhall
