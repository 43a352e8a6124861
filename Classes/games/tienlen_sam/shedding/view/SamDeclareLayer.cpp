/*
 * Offers a declare and a cancel button under a running countdown. Visibility goes with the
 * countdown: show() sets it and starts the clock, and the clock's callback takes it away.
 * Cancelling tells the owner first and then stops the clock.
 */
#include "games/tienlen_sam/shedding/view/SamDeclareLayer.h"

#include "ui/table/CountDownEffect.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall {
namespace {

namespace art {
constexpr auto kDeclareButton = "contentUI/contentSAM/sambtn.png";
constexpr auto kCancelButton = "contentUI/contentSAM/huysambtn.png";
}  // namespace art

}  // namespace

SamDeclareLayer::SamDeclareLayer(Callback onDeclare, Callback onCancel)
    : onCancel_(std::move(onCancel)), countdown_(CountDownEffect::create()) {
  countdown_->place(anchor::kCenter, getCenter() + Vec2{0, 110});
  countdown_->setCallbackFunc(guarded(this, [this] { setVisible(false); }));

  const auto menu = addMenu(*this);
  menu->addAt(ButtonUtil::createButtonWithImage(art::kDeclareButton, std::move(onDeclare)), getCenter() + Vec2{0, 10});
  menu->addAt(ButtonUtil::createButtonWithImage(art::kCancelButton, guarded(this, &SamDeclareLayer::onCancelBtnClick)),
              getCenter() + Vec2{0, -70});
  setVisible(false);
}

void SamDeclareLayer::show(int seconds) {
  setVisible(true);
  countdown_->start(seconds, *this);
}

// Stops the clock and leaves the visible flag alone; after construction, the countdown's callback
// is the only place that clears it.
void SamDeclareLayer::hide() { countdown_->stop(); }

void SamDeclareLayer::onCancelBtnClick() {
  if (onCancel_) onCancel_();
  hide();
}

}  // namespace cardhall
