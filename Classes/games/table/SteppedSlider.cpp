/*
 * Lays a list of amounts along a vertical slider whose value is the step's index plus the margin.
 * setSteps sizes the track, gotoStep and getStep convert between index and value, and a change of
 * value refreshes the text on the tag.
 */
#include "games/table/SteppedSlider.h"

#include "core/text/StringUtil.h"
#include "engine/render/Sprite.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {

SteppedSlider::SteppedSlider(const SteppedSliderLook& look)
    : Slider(look.pictures, Orientation::Vertical), margin_(look.margin), snaps_(look.snaps) {
  Node& thumb = *getThumb();
  const auto tag =
      thumb.addAt(Sprite::create(look.tag), anchor::kRight, thumb.getContentSize().at(anchor::kLeft) + look.tagOffset);
  amountLabel_ = tag->addAt(LabelUtil::createLabelUtil("", look.fontSize), tag->getCenter() + look.amountOffset);
  setSnapping(snaps_);
  valueChanged.connect(this, &SteppedSlider::showAmount);
}

void SteppedSlider::setSteps(std::vector<Gold> amounts) {
  amounts_ = std::move(amounts);
  const int last = std::max(static_cast<int>(amounts_.size()) - 1, 0);
  setRange(0, static_cast<float>(last + 2 * margin_));
  // Five amounts with a margin of 1 give a track of 0..6, of which the thumb may use 1..5.
  setAllowedRange(static_cast<float>(margin_), static_cast<float>(last + margin_));
  gotoStep(0);
}

void SteppedSlider::gotoStep(int index) { setValue(static_cast<float>(index + margin_)); }

int SteppedSlider::getStep() const {
  const int stop = snaps_ ? getNearestStop() : static_cast<int>(getValue());
  // With no amounts the inner bound is -1, so the outer one must come last to give 0.
  return std::max(std::min(stop - margin_, static_cast<int>(amounts_.size()) - 1), 0);
}

std::optional<Gold> SteppedSlider::getAmount() const {
  return amounts_.empty() ? std::nullopt : std::optional(amounts_[getStep()]);
}

void SteppedSlider::showAmount() {
  if (const auto amount = getAmount()) amountLabel_->setString(StringUtil::formatMoneyNumber(*amount, 3));
}

}  // namespace cardhall
