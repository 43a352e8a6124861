#include "ui/leftover/ProcessBarView.h"

#include <fmt/core.h>

#include "engine/render/ProgressTimer.h"
#include "engine/scene/Layer.h"
#include "ui/effects/Motion.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kBar = "khung_nhap.png";
constexpr std::string_view kIcon = "lg_icon_noiti.png";
}  // namespace art

}  // namespace

ProcessBarView::ProcessBarView() : Sprite(art::kBar) {
  // The track and the fill are one picture, so the track is shaded to let the fill show.
  setColor({90, 90, 90});
  fill_ = addAt(ProgressTimer::create(art::kBar, ProgressType::Bar), getCenter());
  fill_->setMidpoint(anchor::kLeft);
  fill_->setBarChangeRate({1, 0});
  fill_->runAction(repeatForever(progressFromTo(2, 0, 100)));
  label_ = addAt(LabelUtil::createLabelUtil("80%", 24), getCenter());
  icon_ = addChild(Sprite::create(art::kIcon));
}

// The icon comes from a point of the window, which is known in the bar's space only once the bar is placed.
void ProcessBarView::onEnter() {
  icon_->setPosition(convertToNodeSpace({winSize().width / 3, winSize().height - 100}));
  icon_->stopAllActions();
  icon_->runAction(sequence(moveTo(0.25F, getContentSize().at(anchor::kLeft)),
                            spawn(moveTo(2.5F, getContentSize().at(anchor::kRight)), repeat(rotateBy(0.5F, 360), 5))));
}

void ProcessBarView::setPercentage(float percentage) {
  fill_->stopAllActions();
  fill_->setPercentage(percentage);
  label_->setString(fmt::format("{:.0f}%", fill_->getPercentage()));
}

}  // namespace cardhall
