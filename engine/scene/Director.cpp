/*
 * Keeps the stack that callers change apart from the scenes on stage. Pushing and popping touch
 * only the stack and the requested transition; catchUpWithStack() then exits and enters scenes
 * until the running one is the top. update() does this before and after the scheduler's tick, so
 * changes made by callbacks are on stage before the next drawing.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/actions/Ease.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Scheduler.h"

namespace cardhall {

float Director::getPixelsPerUnit() const {
  return std::max(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
}

// A 1600x720 surface over a 1280x720 design has a scale of max(1.25, 1) = 1.25, so it shows
// 1280x576 units from (0, 72).
Rect Director::getVisibleRect() const {
  const Size visible = frameSize_ * (1 / getPixelsPerUnit());
  return {(designSize_ - visible).center(), visible};
}

Vec2 Director::convertFromSurface(Vec2 pixel) const {
  // Surface rows count downwards and design units upwards, hence the flip.
  return getVisibleRect().origin + Vec2{pixel.x, frameSize_.height - pixel.y} / getPixelsPerUnit();
}

void Director::pushScene(Ref<Scene> scene, std::optional<MoveIn> transition) {
  stack_.push_back(std::move(scene));
  requestedTransition_ = transition;
}

void Director::popScene() {
  if (!stack_.empty()) popThrough(*stack_.back());
}

void Director::popToRootScene() { popTo(1); }

void Director::popThrough(const Scene& scene) {
  const auto found =
      std::find_if(stack_.begin(), stack_.end(), [&scene](const Ref<Scene>& other) { return other.get() == &scene; });
  // The root stays even when it is the scene given. A scene that is not on the stack gives the
  // full depth, so nothing is popped.
  popTo(std::max<std::size_t>(found - stack_.begin(), 1));
}

void Director::popTo(std::size_t depth) {
  while (stack_.size() > depth) {
    const Ref<Scene> popped = std::move(stack_.back());
    stack_.pop_back();
    requestedTransition_.reset();
    // A running scene must exit first; takeOffStage() cleans it up later.
    if (!popped->isRunning()) popped->cleanup();
  }
}

void Director::update(float elapsed) {
  if (!isPaused_ && !hasEnded_) {
    catchUpWithStack();
    advanceTransition(elapsed);
    Scheduler::getInstance().tick(elapsed);
  }
  // Ending empties the stack, root included, even while paused.
  if (hasEnded_) popTo(0);
  if (!isPaused_ || hasEnded_) catchUpWithStack();
}

void Director::render(Renderer& renderer) {
  // Drawn first, so that the incoming scene slides over it.
  if (outgoing_) outgoing_->render(renderer);
  if (running_) running_->render(renderer);
}

void Director::pause() {
  isPaused_ = true;
  InputDispatcher::getInstance().cancelTouches();
}

void Director::catchUpWithStack() {
  // A scene's call-ins may change the stack again.
  while (running_.get() != getTopScene()) {
    // There is room for one outgoing scene only, so a slide under way is completed first. Its
    // call-ins may change the stack, hence the fresh look at the loop's condition.
    if (outgoing_) {
      finishTransition();
      continue;
    }
    InputDispatcher::getInstance().cancelTouches();
    const auto transition = std::exchange(requestedTransition_, std::nullopt);
    const Ref<Scene> incoming = stack_.empty() ? nullptr : stack_.back();
    const Ref<Scene> previous = running_;
    const bool slides = transition && previous && incoming;

    if (previous) previous->startExiting();
    if (slides) {
      outgoing_ = previous;
      transitionDuration_ = transition->duration;
      transitionTime_ = 0;
      incoming->setPositionX(-designSize_.width);
      InputDispatcher::getInstance().setSuspended(true);
    } else if (previous) {
      takeOffStage(*previous);
    }
    // Set before enter(), so that getRunningScene() already answers the new scene in its call-ins.
    // A sliding scene finishes entering only in finishTransition().
    running_ = incoming;
    if (!incoming) continue;
    incoming->enter();
    if (!slides) incoming->finishEntering();
  }
}

void Director::advanceTransition(float elapsed) {
  if (!outgoing_) return;
  transitionTime_ += elapsed;
  // Returning here also keeps a zero duration out of the division below.
  if (transitionTime_ >= transitionDuration_) return finishTransition();
  running_->setPositionX(designSize_.width * (ease::out(2)(transitionTime_ / transitionDuration_) - 1));
}

void Director::finishTransition() {
  running_->setPositionX(0);
  // Cleared before the scene exits, so its call-ins no longer see a transition; the temporary
  // reference keeps the scene alive meanwhile.
  takeOffStage(*std::exchange(outgoing_, nullptr));
  InputDispatcher::getInstance().setSuspended(false);
  running_->finishEntering();
}

void Director::takeOffStage(Scene& scene) {
  scene.exit();
  const bool willReturn =
      std::any_of(stack_.begin(), stack_.end(), [&scene](const Ref<Scene>& other) { return other.get() == &scene; });
  // A scene still on the stack keeps its actions and timers for its return.
  if (!willReturn) scene.cleanup();
}

}  // namespace cardhall
