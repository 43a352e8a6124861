/*
 * Draws a count-down as a fill over a background, in the shape and from the starting percentage
 * that a ChanTimerLook gives. One tagged action on the fill shrinks it, while a scheduled update
 * recolours it from the percentage it has reached. The action's end stops the updates and calls
 * the listener; endTime stops both without calling it.
 */
#include "games/phom_chan/chan/view/ChanTimerBar.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/render/ProgressTimer.h"

namespace cardhall {
namespace {

constexpr char kUpdate[] = "update";
constexpr float kUpdateInterval = 0.1F;
constexpr float kRingTurn = 120;

// Starting at 67, the ring never shows pure green: colorAt(67) gives a red of 255 - 17 * 255 / 50,
// cut to 168, with full green.
constexpr ChanTimerLook kRing{.background = "contentChan/time_circle_progress_bg.png",
                              .fill = "contentChan/time_circle_progress.png",
                              .isRing = true,
                              .startPercent = 67};
constexpr ChanTimerLook kBar{.background = "contentChan/time_horizon_progress_bg.png",
                             .fill = "contentChan/time_horizon_progress.png",
                             .isRing = false,
                             .startPercent = 100};

}  // namespace

ChanTimerBar::ChanTimerBar(const ChanTimerLook& look)
    : Sprite(look.background),
      fill_(addAt(ProgressTimer::create(look.fill, look.isRing ? ProgressType::Radial : ProgressType::Bar),
                  anchor::kCenter, getCenter())),
      startPercent_(look.startPercent) {
  if (look.isRing) {
    fill_->setRotation(kRingTurn);
    fill_->setBarChangeRate({0, 1});
    fill_->setReverseDirection(true);
  } else {
    fill_->setMidpoint({0, 0});
    fill_->setBarChangeRate({1, 0});
  }
  fill_->setPercentage(0);
}

void ChanTimerBar::runTime(float seconds, int tag) {
  // Comes before tag_ changes, since it stops the running action by the old tag.
  endTime();
  tag_ = tag;
  fill_->setPercentage(startPercent_);
  fill_->runAction(sequence(progressFromTo(seconds, startPercent_, 0), call(guarded(this,
                                                                                    [this] {
                                                                                      unschedule(kUpdate);
                                                                                      update();
                                                                                      // Calls a copy, so the listener may replace
                                                                                      // onComplete_ while it runs.
                                                                                      if (onComplete_)
                                                                                        Callback{onComplete_}();
                                                                                    }))),
                   tag);
  update();
  schedule(kUpdate, kUpdateInterval, guarded(this, [this](float) { update(); }));
}

void ChanTimerBar::endTime() {
  fill_->stopActionByTag(tag_);
  fill_->setPercentage(0);
  unschedule(kUpdate);
}

float ChanTimerBar::getPercentage() const { return fill_->getPercentage(); }

Color ChanTimerBar::colorAt(float percent) {
  constexpr float kHalf = 50;
  // Keeps the casts below in range: 120 would give a red of 255 - 70 * 255 / 50 = -102.
  percent = std::clamp(percent, 0.0F, 2 * kHalf);
  constexpr float kFull = 255;
  // Red rises over the upper half, then green falls over the lower one: 75 gives {127, 255, 0}, 50
  // gives {255, 255, 0} and 25 gives {255, 127, 0}.
  if (percent >= kHalf) return {static_cast<std::uint8_t>(kFull - (percent - kHalf) * kFull / kHalf), 255, 0};
  return {255, static_cast<std::uint8_t>(kFull - (kHalf - percent) * kFull / kHalf), 0};
}

void ChanTimerBar::update() { fill_->setColor(colorAt(getPercentage())); }

CircleProgressbar::CircleProgressbar() : ChanTimerBar(kRing) {}

HorizonProgressbar::HorizonProgressbar() : ChanTimerBar(kBar) {}

}  // namespace cardhall
