/*
 * Shows part of a picture according to a percentage, and animates that percentage with an action.
 * A bar is one rectangle cut out of the picture; a sweep is a fan of triangles whose outer points
 * lie on the edge of the picture's trimmed rectangle. Both draw in the picture's own coordinates,
 * so the picture is uncovered rather than squeezed.
 */
#include "engine/render/ProgressTimer.h"

#include <algorithm>

#include "engine/render/Renderer.h"

namespace cardhall {
namespace {

constexpr float kFull = 100;
constexpr float kFullTurn = 2 * kPi;

// Where a ray from `center` leaves `box`; the angle is clockwise from twelve o'clock.
Vec2 pointOnEdge(const Rect& box, Vec2 center, float angle) {
  // Sine for x and cosine for y make angle zero point up and a quarter turn point right.
  const Vec2 direction{std::sin(angle), std::cos(angle)};
  const auto reach = [](float step, float low, float high) {
    // The distance along the ray to the side it heads for on this axis. A ray that hardly moves on
    // the axis never gets there, so infinity leaves the choice to the other axis.
    return std::abs(step) < 1e-6F ? INFINITY : (step > 0 ? high : low) / step;
  };
  return center + direction * std::min(reach(direction.x, box.left() - center.x, box.right() - center.x),
                                       reach(direction.y, box.bottom() - center.y, box.top() - center.y));
}

class ProgressTo final : public Action {
 public:
  ProgressTo(float duration, std::optional<float> from, float to) : Action(duration), fixedFrom_(from), to_(to) {}

  void start(Node& node) override {
    timer_ = dynamic_cast<ProgressTimer*>(&node);
    // Without a fixed start, the percentage is read when the action starts rather than when it is
    // made, so it carries on from what is shown then.
    if (timer_) from_ = fixedFrom_.value_or(timer_->getPercentage());
  }
  void update(const ActionTarget&, double time) override {
    if (timer_) timer_->setPercentage(std::lerp(from_, to_, progressAt(time)));
  }

 private:
  ProgressTimer* timer_ = nullptr;
  std::optional<float> fixedFrom_;
  float from_ = 0;
  float to_;
};

}  // namespace

ProgressTimer::ProgressTimer(std::string_view picture, ProgressType type) : type_(type) {
  setAnchorPoint(anchor::kCenter);
  setPicture(picture);
}

void ProgressTimer::setPicture(std::string_view name) {
  frame_ = requirePicture(name);
  Node::setContentSize(frame_ ? frame_->size : Size{});
}

// Written so that NaN fails the comparison and becomes 0, like a negative value.
void ProgressTimer::setPercentage(float percentage) { percentage_ = percentage > 0 ? std::min(percentage, kFull) : 0; }

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) {
  if (!frame_) return;
  if (type_ == ProgressType::Bar) return drawBar(renderer, state);
  drawSweep(renderer, state);
}

void ProgressTimer::drawBar(Renderer& renderer, const DrawState& state) const {
  const float missing = 1 - percentage_ / kFull;
  // At 25 percent, a rate of {1, 0} shows {0.25, 1}: a quarter of the width and the full height.
  const Vec2 shown = Vec2{1, 1} - barChangeRate_ * missing;
  // Centred on the midpoint, and pushed back inside where that would stick out.
  const auto start = [](float middle, float length) {
    // For a length of 0.25, a midpoint of 0 gives 0, 0.5 gives 0.375 and 1 gives 0.75.
    return std::max(0.F, std::min(middle - length / 2, 1 - length));
  };
  const Size size = frame_->size;
  const Rect bar{size.at({start(midpoint_.x, shown.x), start(midpoint_.y, shown.y)}),
                 {size.width * shown.x, size.height * shown.y}};
  renderer.drawRect(state, bar.intersection(frame_->getTrimmedRect()),
                    {frame_->texture.get(), frame_->getTextureMapping()});
}

// A fan of triangles from the midpoint, with one more for each corner that the hand has passed.
void ProgressTimer::drawSweep(Renderer& renderer, const DrawState& state) const {
  const Rect box = frame_->getTrimmedRect();
  const Vec2 wanted = frame_->size.at(midpoint_);
  // The midpoint may lie in the trimmed border, and rays are only meaningful from within the box.
  const Vec2 center{std::clamp(wanted.x, box.left(), box.right()), std::clamp(wanted.y, box.bottom(), box.top())};
  const float swept = kFullTurn * percentage_ / kFull;
  // The fan is built clockwise either way. Reversed at 25 percent, it runs from three quarters of
  // a turn to a full one.
  const float first = isReversed_ ? kFullTurn - swept : 0;
  const float last = isReversed_ ? kFullTurn : swept;

  const Paint paint{frame_->texture.get(), frame_->getTextureMapping()};
  Vec2 reached = pointOnEdge(box, center, first);
  const auto sweepTo = [&](Vec2 point) {
    // Each triangle starts where the last one ended, so points must come in clockwise order, as
    // the corners below do.
    renderer.drawTriangle(state, {center, std::exchange(reached, point), point}, paint);
  };
  for (const Vec2 fraction : {anchor::kTopRight, anchor::kBottomRight, anchor::kBottomLeft, anchor::kTopLeft}) {
    const Vec2 corner = box.origin + box.size.at(fraction);
    // Adding half a turn brings the result into 0 to a full turn, clockwise from twelve: the top
    // right corner of a square seen from its centre gives -135 + 180 = 45 degrees.
    const float angle = kPi + std::atan2(center.x - corner.x, center.y - corner.y);
    if (angle > first && angle < last) sweepTo(corner);
  }
  // Closes the fan at the hand. At 50 percent from the centre, two corners have been passed and
  // this is the third triangle; at 0 it has no area.
  sweepTo(pointOnEdge(box, center, last));
}

ActionPtr progressTo(float duration, float percentage) {
  return std::make_unique<ProgressTo>(duration, std::nullopt, percentage);
}

ActionPtr progressFromTo(float duration, float from, float to) {
  return std::make_unique<ProgressTo>(duration, from, to);
}

}  // namespace cardhall
