/*
 * Moves a container about behind a clipped window. Changes of offset go through moveContent, which
 * places the container, calls onScrolled and then announces the move. A touch stops the running
 * motion and starts the speed measurement; drag or pinch moves the content, and after the last
 * lift coast carries a drag on until settle brings it back into range. These phases share
 * kMotionTimer, so starting one has to end the one before.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

#include "engine/actions/Ease.h"
#include "engine/render/Renderer.h"

namespace cardhall {
namespace {

// Dragging, coasting and animating exclude each other, so they share one timer.
constexpr std::string_view kMotionTimer = "scroll motion";

constexpr std::size_t kMaxTouches = 2;
constexpr float kTicksPerSecond = 60;
constexpr float kUnitsPerNotch = 60;
// The weight of the latest frame in the measured speed.
constexpr float kSpeedSmoothing = 0.6F;
// Past an edge, the content follows the finger by this much, and keeps this much of its speed each tick.
constexpr float kOvershootGrip = 0.5F;
constexpr float kOvershootDeceleration = 0.6F;

}  // namespace

ScrollView::ScrollView(Size viewSize, Ref<Node> container) : container_(std::move(container)) {
  Node::setContentSize(viewSize);
  if (!container_) {
    container_ = Node::create();
    container_->setContentSize(viewSize);
  }
  addAt(container_, anchor::kBottomLeft, {});
  setSwallowsTouches(false);
  setTouchEnabled(true);
}

Rect ScrollView::getVisibleArea() const {
  return container_->getTransformToParent().inverse().apply(Rect{{}, getViewSize()});
}

void ScrollView::setContentOffset(Vec2 offset) {
  stopScrolling();
  moveContent(offset);
}

// The last step goes through setContentOffset, which lands on the exact target and ends the timer.
// A duration of 0 gets there on the first frame, before the division.
void ScrollView::animateContentOffset(Vec2 offset, float duration) {
  schedule(kMotionTimer, 0, [this, from = getContentOffset(), offset, duration, time = 0.F](float elapsed) mutable {
    time += elapsed;
    if (time >= duration) return setContentOffset(offset);
    moveContent(from + (offset - from) * ease::out(2)(time / duration));
  });
}

void ScrollView::moveContent(Vec2 offset) {
  container_->setPosition(offset);
  onScrolled();
  scrolled.emit();
}

void ScrollView::stopScrolling() {
  unschedule(kMotionTimer);
  speed_ = draggedThisFrame_ = {};
}

Vec2 ScrollView::getMinContainerOffset() const {
  const Size spare = getViewSize() - getContainerSize() * getZoomScale();
  return {spare.width, spare.height};
}

// A view 300 wide over 1000 of content allows -700 to 0. With 200 of content the least is 100,
// above 0, and the order of min and max decides: x ends at 0, the left, while y ends at its least,
// the top.
Vec2 ScrollView::clampOffset(Vec2 offset) const {
  const Vec2 least = getMinContainerOffset();
  return {std::min(std::max(offset.x, least.x), 0.F), std::max(std::min(offset.y, 0.F), least.y)};
}

Vec2 ScrollView::alongDirection(Vec2 vector) const {
  return {direction_ == ScrollDirection::Vertical ? 0 : vector.x,
          direction_ == ScrollDirection::Horizontal ? 0 : vector.y};
}

Vec2 ScrollView::overshoot(Vec2 offset) const { return alongDirection(offset - clampOffset(offset)); }

// In a view 300 wide with an allowance of 0.2, an offset 80 past the edge is brought back by 20,
// to 60 past.
Vec2 ScrollView::limitToBounce(Vec2 offset) const {
  const Size allowed = getViewSize() * tuning_.bounceAllowance;
  const Vec2 past = overshoot(offset);
  const Vec2 kept{std::clamp(past.x, -allowed.width, allowed.width),
                  std::clamp(past.y, -allowed.height, allowed.height)};
  return offset - (past - kept);
}

void ScrollView::setZoomRange(float minScale, float maxScale) {
  minZoom_ = minScale;
  maxZoom_ = std::max(minScale, maxScale);
}

void ScrollView::setZoomScale(float scale, Vec2 focus) {
  const float previous = getZoomScale();
  scale = std::clamp(scale, minZoom_, maxZoom_);
  if (scale == previous) return;
  container_->setScale(scale);
  // Zooming from 1 to 2 about 100 with the offset at 0 gives -100, and the content's point 100
  // then lies at -100 + 200, still 100.
  moveContent(focus + (getContentOffset() - focus) * (scale / previous));
  zoomed.emit();
}

bool ScrollView::touchBegan(const Touch& touch) {
  if (touches_.size() == kMaxTouches) return false;
  if (!isExposedAt(*this, touch.location) || !containsWorldPoint(touch.location)) return false;
  // Read before the touch is added: a second finger counts as a drag at once, while a first one
  // has yet to travel.
  isDragging_ = isTouched();
  touches_.push_back(touch);
  stopScrolling();
  schedule(kMotionTimer, 0, [this](float elapsed) { measureSpeed(elapsed); });
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (touches_.size() == 1) {
    touches_.front() = touch;
    drag(touch);
  } else if (touches_.size() == kMaxTouches) {
    const std::size_t moved = touches_.front().id == touch.id ? 0 : 1;
    touches_[moved] = touch;
    pinch(touch, touches_[1 - moved]);
  }
}

void ScrollView::drag(const Touch& touch) {
  isDragging_ = isDragging_ || touch.travel().length() > tuning_.dragThreshold;
  if (!isDragging_) return;

  Vec2 step = alongDirection(convertToNodeSpace(touch.location) - convertToNodeSpace(touch.previousLocation));
  const Vec2 past = overshoot(getContentOffset());
  // The product is positive only when the step leads further out, at either edge, so the way back
  // is not slowed.
  if (past.x * step.x > 0) step.x *= kOvershootGrip;
  if (past.y * step.y > 0) step.y *= kOvershootGrip;
  draggedThisFrame_ += step;
  moveContent(limitToBounce(getContentOffset() + step));
}

void ScrollView::pinch(const Touch& moved, const Touch& other) {
  const float gapBefore = (moved.previousLocation - other.location).length();
  const float gap = (moved.location - other.location).length();
  if (gapBefore < 1) return;
  setZoomScale(getZoomScale() * gap / gapBefore, convertToNodeSpace((moved.location + other.location) / 2));
}

// Per frame and not per event: a mouse reports many times a frame, and a resting finger not at all.
void ScrollView::measureSpeed(float elapsed) {
  if (elapsed <= 0) return;
  // 10 units dragged in a thirtieth of a second, two ticks, make 5 a tick; from rest the speed
  // becomes 3, then 4.2 if the next frame is alike.
  const Vec2 latest = std::exchange(draggedThisFrame_, {}) / (elapsed * kTicksPerSecond);
  speed_ += (latest - speed_) * kSpeedSmoothing;
}

void ScrollView::touchEnded(const Touch& touch) {
  std::erase_if(touches_, [&touch](const Touch& other) { return other.id == touch.id; });
  if (isTouched()) return;
  // The touch may have stopped the content past an edge, so even a plain tap has to settle.
  if (!std::exchange(isDragging_, false)) return settle();
  schedule(kMotionTimer, 0, [this](float elapsed) { coast(elapsed); });
}

void ScrollView::touchCancelled(const Touch& touch) {
  speed_ = {};
  // Qualified, so that an override such as TableView's, which reports a tap, is not run.
  ScrollView::touchEnded(touch);
}

void ScrollView::coast(float elapsed) {
  if (std::max(std::abs(speed_.x), std::abs(speed_.y)) <= tuning_.restSpeed) return settle();

  const float ticks = elapsed * kTicksPerSecond;
  const Vec2 wanted = getContentOffset() + speed_ * ticks;
  const Vec2 reached = limitToBounce(wanted);
  const Vec2 past = overshoot(reached);
  const auto keptShare = [&](bool isStopped, bool isPastEdge) {
    // Raised to the ticks passed, so the slowing does not depend on the frame rate: 0.95 over two
    // ticks keeps 0.9025.
    return isStopped ? 0 : std::pow(isPastEdge ? kOvershootDeceleration : tuning_.deceleration, ticks);
  };
  speed_.x *= keptShare(reached.x != wanted.x, past.x != 0);
  speed_.y *= keptShare(reached.y != wanted.y, past.y != 0);
  moveContent(reached);
}

void ScrollView::settle() {
  stopScrolling();
  const Vec2 offset = getContentOffset();
  if (overshoot(offset) == Vec2{}) return;
  animateContentOffset(offset - alongDirection(offset) + alongDirection(clampOffset(offset)));
}

bool ScrollView::wheelScrolled(Vec2 location, float notches) {
  // Refused under a finger, because setContentOffset stops the shared timer and with it the speed
  // measurement.
  if (isTouched() || !isExposedAt(*this, location) || !containsWorldPoint(location)) return false;
  const float distance = notches * kUnitsPerNotch;
  const Vec2 step = direction_ == ScrollDirection::Horizontal ? Vec2{distance, 0} : Vec2{0, -distance};
  const Vec2 wanted = getContentOffset() + step;
  // Taking off the overshoot stops the wheel at the edge, without a bounce.
  setContentOffset(wanted - overshoot(wanted));
  return true;
}

void ScrollView::drawTree(Renderer& renderer, const DrawState& state) {
  renderer.pushScissor(state.toWorld.apply(Rect{{}, getViewSize()}));
  Node::drawTree(renderer, state);
  renderer.popScissor();
}

bool isExposedAt(const Node& node, Vec2 worldPoint) {
  for (const Node* ancestor = node.getParent(); ancestor; ancestor = ancestor->getParent()) {
    if (dynamic_cast<const ScrollView*>(ancestor) && !ancestor->containsWorldPoint(worldPoint)) return false;
  }
  return node.isShown();
}

}  // namespace cardhall
