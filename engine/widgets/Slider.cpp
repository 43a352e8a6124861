/*
 * Maps a finger's place on the track to a value and back. Touches go through valueForLocation into
 * setValue, which clamps, lays out and announces; layOut puts the thumb and the progress window
 * where locationForValue says. There are two limits: value_ keeps to the full range, while fingers
 * and the drawn thumb keep to the allowed part.
 */
#include "engine/widgets/Slider.h"

#include <algorithm>

#include "engine/render/ClippingNode.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/ScrollView.h"

namespace cardhall {

Slider::Slider(const SliderPictures& pictures, Orientation orientation) : orientation_(orientation) {
  setAnchorPoint(anchor::kCenter);
  setContentSize(addAt(Sprite::create(pictures.track), anchor::kBottomLeft, {})->getContentSize());

  progressWindow_ = addChild(ScissorNode::create({}));
  const Vec2 start = isVertical() ? anchor::kBottom : anchor::kLeft;
  // The progress picture stands still at the start of the track, and layOut resizes the window
  // around it to uncover it.
  progressWindow_->addAt(Sprite::create(pictures.progress), start, getContentSize().at(start));

  thumb_ = addAt(Sprite::create(pictures.thumb), isVertical() ? anchor::kLeft : anchor::kCenter, {}, kThumbZ);
  layOut();
  setTouchEnabled(true);
}

void Slider::setRange(float minimum, float maximum) {
  minimum_ = minimum;
  maximum_ = std::max(minimum, maximum);
  setAllowedRange(minimum_, maximum_);
  // A value moved by the new range is not announced.
  value_ = std::clamp(value_, minimum_, maximum_);
  layOut();
}

void Slider::setAllowedRange(float minimum, float maximum) {
  allowedMinimum_ = minimum;
  allowedMaximum_ = std::max(minimum, maximum);
  layOut();
}

void Slider::setValue(float value) {
  value_ = std::clamp(value, minimum_, maximum_);
  layOut();
  valueChanged.emit(value_);
}

int Slider::getNearestStop() const {
  // 2.5 gives ceil(2.0), which is 2, and 2.6 gives ceil(2.1), which is 3.
  return static_cast<int>(std::ceil(std::clamp(value_, allowedMinimum_, allowedMaximum_) - 0.5F));
}

float Slider::valueForLocation(Vec2 location) const {
  const float length = isVertical() ? getHeight() : getWidth();
  const float fraction = length > 0 ? (isVertical() ? location.y : location.x) / length : 0;
  return std::clamp(minimum_ + fraction * (maximum_ - minimum_), allowedMinimum_, allowedMaximum_);
}

Vec2 Slider::locationForValue(float value) const {
  const float allowed = std::clamp(value, allowedMinimum_, allowedMaximum_);
  const float fraction = maximum_ > minimum_ ? (allowed - minimum_) / (maximum_ - minimum_) : 0;
  return getContentSize().at(isVertical() ? Vec2{0.5, fraction} : Vec2{fraction, 0.5});
}

void Slider::layOut() {
  const Vec2 point = locationForValue(value_);
  // Makes up for the anchor: a vertical thumb 40 wide, anchored at its left edge, goes 20 to the
  // left of the point and so is centred on it.
  thumb_->setPosition(point + thumb_->getContentSize().at(thumb_->getAnchorPoint() - anchor::kCenter));
  progressWindow_->setContentSize(isVertical() ? Size{getWidth(), point.y} : Size{point.x, getHeight()});
}

bool Slider::touchBegan(const Touch& touch) {
  // Wherever the thumb can be, since a track is too thin for a finger.
  const Size thumb = thumb_->getContentSize();
  // Longer than the track by half a thumb at each end, because the thumb's centre can reach the
  // very end.
  const Size reach = isVertical() ? Size{std::max(getWidth(), thumb.width), getHeight() + thumb.height}
                                  : Size{getWidth() + thumb.width, std::max(getHeight(), thumb.height)};
  const bool isHit = Rect{getCenter() - reach.center(), reach}.contains(convertToNodeSpace(touch.location));
  if (isHeld_ || !isHit || !isExposedAt(*this, touch.location)) return false;

  isHeld_ = true;
  thumb_->setColor(color::kGrey);
  touchMoved(touch);
  return true;
}

void Slider::touchMoved(const Touch& touch) { setValue(valueForLocation(convertToNodeSpace(touch.location))); }

void Slider::touchEnded(const Touch&) {
  isHeld_ = false;
  thumb_->setColor(color::kWhite);
  // Goes through setValue, so the stop is announced after the drag's own values.
  if (isSnapping_) setValue(static_cast<float>(getNearestStop()));
}

void Slider::touchCancelled(const Touch& touch) { touchEnded(touch); }

}  // namespace cardhall
