/*
 * Builds the raise panel, hidden, and turns its slider's position into one call of onRaise_. show
 * makes it visible and lets it take touches; from then on it ends either in makeToClick, which
 * reports the chosen stop, or in touchEnded, which reports nothing. Both take the popup off the
 * table. What is reported is the index of the stop, not an amount of gold.
 */
#include "games/bacay_lieng_maubinh/lieng/view/LiengToPopup.h"

#include <fmt/core.h>

#include "games/bacay_lieng_maubinh/lieng/LiengTable.h"
#include "ui/Kit.h"

namespace cardhall {

namespace art {
constexpr char kBackdrop[] = "contentUI/contentLIENG/tobgeffect.png";
constexpr char kConfirm[] = "contentUI/contentLIENG/confirmbtn.png";
constexpr char kTrack[] = "contentUI/contentLIENG/progressbar_center.png";
constexpr char kTrackTop[] = "contentUI/contentLIENG/progressbar_top.png";
constexpr char kTrackBottom[] = "contentUI/contentLIENG/progressbar_bottom.png";
constexpr char kThumb[] = "contentUI/contentLIENG/slider.png";
constexpr char kTag[] = "contentUI/contentLIENG/khungtien.png";
}  // namespace art

namespace {

constexpr Color kPressedTint{166, 166, 166};
constexpr float kStopFontSize = 35;
constexpr Vec2 kStopLabelOffset{60, 3};

}  // namespace

LiengToPopup::LiengToPopup(Gold tableBet, RaiseCallback onRaise) : onRaise_(std::move(onRaise)) {
  const auto backdrop = addAt(Sprite::create(art::kBackdrop), anchor::kRight, {getWidth(), getHeight() / 2});
  // Stretched in height only: a picture 360 high in a window 720 high gets a scale of 2.
  backdrop->setScaleY(getHeight() / std::max(backdrop->getHeight(), 1.F));

  panel_ = addAt(Node::create(), anchor::kBottomLeft, {getWidth() - kPanelSize.width, 0});
  panel_->setContentSize(kPanelSize);
  // One below the popup's own -3000, as the slider is too, so that they get a touch before the
  // layer, which takes every one while it is open.
  const auto confirm = addMenu(*panel_, kTouchPriority - 1)
                           ->addAt(ButtonUtil::createButtonWithImage(art::kConfirm, kPressedTint,
                                                                     guarded(this, &LiengToPopup::makeToClick)),
                                   anchor::kBottom, {kPanelSize.width / 2, 14});

  slider_ = SteppedSlider::create({.pictures = {art::kTrack, art::kTrack, art::kThumb},
                                   .tag = art::kTag,
                                   .tagOffset = {6, 0},
                                   .amountOffset = {-8, 2},
                                   .fontSize = 48,
                                   .snaps = true});
  // Set before the labels are placed, because getStepLocation depends on the steps. With a table
  // bet of 100 the four stops stand for 100, 200, 500 and 1000.
  slider_->setSteps(getRaiseAmounts(tableBet));
  slider_->setTouchPriority(kTouchPriority - 1);
  panel_->addAt(slider_, anchor::kBottom, {kPanelSize.width / 2, confirm->getBoundingBox().top() + 64});

  slider_->addAt(Sprite::create(art::kTrackTop), anchor::kBottom, {slider_->getWidth() / 2, slider_->getHeight()}, -1);
  slider_->addAt(Sprite::create(art::kTrackBottom), anchor::kTop, {slider_->getWidth() / 2, 0}, -1);
  for (int stop = 0; stop < std::ssize(kLiengRaiseStops); ++stop) {
    const auto label = LabelUtil::createLabelUtil(fmt::format("{}x", kLiengRaiseStops[stop]), kStopFontSize,
                                                  color::kWhite, font::kMedium);
    slider_->addAt(label, anchor::kLeft, slider_->getStepLocation(stop) + kStopLabelOffset);
  }

  setTouchPriority(kTouchPriority);
  setVisible(false);
}

void LiengToPopup::show(bool isAnimated) {
  setVisible(true);
  setTouchEnabled(true);
  if (isAnimated) springIn(*panel_);
}

void LiengToPopup::onEnter() {
  Layer::onEnter();
  // On its first entry the popup is still hidden, so touches stay off until show turns them on.
  SoundManager::playShowWindow();
  // Back from under a scene that covered the table, an open panel takes touches again.
  if (isVisible()) setTouchEnabled(true);
}

void LiengToPopup::onExit() {
  SoundManager::playCloseWindow();
  setTouchEnabled(false);
  Layer::onExit();
}

void LiengToPopup::touchEnded(const Touch& touch) {
  // A touch that ends while the panel is still springing in does not close it.
  if (panel_->containsWorldPoint(touch.location) || panel_->hasActions()) return;
  removeFromParent();
}

void LiengToPopup::makeToClick() {
  SoundManager::playButtonClick();
  // The stop that the thumb shows is the one raised by, whatever the finger did last.
  const int stop = slider_->getStep();
  removeFromParent();
  // Without a callback the panel just closes.
  if (onRaise_) onRaise_(stop);
}

}  // namespace cardhall
