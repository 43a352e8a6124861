/*
 * Keeps the tree of nodes, their places and their life on stage. Children are owned by reference
 * and sorted by z, while the parent is a plain pointer that is cleared on leaving. Entering and
 * leaving walk down the tree through forEachChild(), and state flags make each step harmless when
 * repeated. Actions and timers go to an Activity built on first use, touches and the back key to
 * the InputDispatcher, which hears of the node only while it runs.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/input/InputDispatcher.h"
#include "engine/scene/Activity.h"

namespace cardhall {
namespace {

int liveNodes = 0;

}  // namespace

Node::Node() { ++liveNodes; }

Node::~Node() {
  --liveNodes;
  // Children held elsewhere outlive this node and would otherwise keep a dangling parent.
  for (const auto& child : children_) child->parent_ = nullptr;
}

int Node::getLiveCount() { return liveNodes; }

void Node::place(Vec2 anchorPoint, Vec2 position) {
  isAnchorIgnored_ = false;
  anchorPoint_ = anchorPoint;
  position_ = position;
}

Transform Node::getTransformToParent() const {
  Vec2 scale = scale_;
  // A turn is drawn flat, as a narrowing: 60 degrees about the vertical axis halves the width, 90
  // leaves none, and beyond that the node is mirrored.
  if (turn_ != Vec2{}) scale = {scale.x * std::cos(radians(turn_.y)), scale.y * std::cos(radians(turn_.x))};

  Transform transform{{scale.x, 0}, {0, scale.y}, position_};
  if (rotation_ != 0) {
    // Angles are clockwise while y points up, hence the minus. At 90 degrees the x axis becomes
    // (0, -1) and the y axis (1, 0).
    const Vec2 across = Vec2{1, 0}.rotated(-radians(rotation_));
    transform.xAxis = across * scale.x;
    transform.yAxis = Vec2{-across.y, across.x} * scale.y;
  }
  const Vec2 pivot = contentSize_.at(anchorPoint_);
  if (isAnchorIgnored_) transform.origin += pivot;
  // Shifts the origin so that the pivot stays put under scale and rotation. A plain 100x50 node
  // with its anchor at (0.5, 0.5), placed at (200, 100), gets its origin at (150, 75), or (200,
  // 100) if the anchor is ignored.
  transform.origin -= transform.applyToDirection(pivot);
  return transform;
}

Transform Node::getTransformToWorld() const {
  return parent_ ? parent_->getTransformToWorld() * getTransformToParent() : getTransformToParent();
}

bool Node::isShown() const { return isVisible_ && (!parent_ || parent_->isShown()); }

// Clamped before the cast, which would wrap a value too large for a byte.
void Node::setOpacity(int opacity) { opacity_ = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque)); }

void Node::adopt(const Ref<Node>& child) {
  child->detachFromParent();
  child->parent_ = this;
  insertInOrder(child);
  if (!isRunning_) return;

  // The child's call-ins may remove and release this node, whose flag is read afterwards. If this
  // node has not finished entering, the child hears of that later, along with it.
  const auto alive = keepAlive();
  child->enter();
  if (hasFinishedEntering_) child->finishEntering();
}

void Node::insertInOrder(Ref<Node> child) {
  // Lands behind its equals: a new 0 among 0, 0, 5 becomes the third.
  const auto behindEquals = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                             [](int z, const Ref<Node>& other) { return z < other->zOrder_; });
  children_.insert(behindEquals, std::move(child));
}

Ref<Node> Node::takeChild(const Node& child) {
  const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                  [&child](const Ref<Node>& other) { return other.get() == &child; });
  Ref<Node> taken = std::move(*found);
  // The base of a reverse iterator points one past its element, so the step makes it the element
  // itself. The child must be in the list.
  children_.erase(std::next(found).base());
  return taken;
}

Ref<Node> Node::findChild(int tag) const {
  const auto found =
      std::find_if(children_.begin(), children_.end(), [tag](const Ref<Node>& child) { return child->tag_ == tag; });
  return found == children_.end() ? nullptr : *found;
}

void Node::setZOrder(int z) {
  zOrder_ = z;
  // Taken out by identity and then put back, since the list must be sorted by the present z
  // values.
  if (parent_) parent_->insertInOrder(parent_->takeChild(*this));
}

void Node::detachFromParent() {
  if (!parent_) return;
  // The parent is forgotten first, so the exit call-ins see a node without one. The list may have
  // held the last reference; this one lasts until they are done.
  const Ref<Node> self = std::exchange(parent_, nullptr)->takeChild(*this);
  startExiting();
  exit();
}

void Node::removeFromParent() {
  // The reference inside detachFromParent() is gone by the time of cleanup().
  const auto alive = keepAlive();
  detachFromParent();
  cleanup();
}

void Node::removeChildByTag(int tag) {
  if (const auto child = findChild(tag)) child->removeFromParent();
}

void Node::removeAllChildren() { forEachChild(&Node::removeFromParent); }

void Node::cleanup() {
  stopAllActions();
  unscheduleAll();
  forEachChild(&Node::cleanup);
}

void Node::forEachChild(void (Node::*step)()) {
  if (children_.empty()) return;
  const auto alive = keepAlive();
  // Walks a copy, since a step may change the list. A child that has left since is skipped, and
  // one added meanwhile is not visited here.
  for (const auto& child : std::vector(children_)) {
    if (child->parent_ == this) (*child.*step)();
  }
}

// Each step below looks at the state again after a call-in, which may have removed the node or added children to it.

void Node::enter() {
  // A node without a parent may enter, as scenes do. A child added in onEnter() has entered
  // through adopt() already, so the walk below passes it over.
  if (isRunning_ || (parent_ && !parent_->isRunning_)) return;
  isRunning_ = true;
  updateInputRegistration();
  if (activity_) activity_->refresh();
  onEnter();
  forEachChild(&Node::enter);
}

void Node::finishEntering() {
  if (!isRunning_ || hasFinishedEntering_) return;
  // Set before the call-in, so that adopt() lets children added there finish at once.
  hasFinishedEntering_ = true;
  onEnterTransitionDidFinish();
  forEachChild(&Node::finishEntering);
}

void Node::startExiting() {
  // A node that leaves before it finished entering gets no onExitTransitionDidStart().
  if (!hasFinishedEntering_) return;
  hasFinishedEntering_ = false;
  forEachChild(&Node::startExiting);
  onExitTransitionDidStart();
}

void Node::exit() {
  if (!isRunning_) return;
  isRunning_ = false;
  updateInputRegistration();
  // The entries stay; only the ticking ends, until the node runs again.
  if (activity_) activity_->refresh();
  forEachChild(&Node::exit);
  onExit();
}

Activity& Node::activity() {
  if (!activity_) activity_ = std::make_unique<Activity>(*this);
  return *activity_;
}

void Node::runAction(ActionPtr action, int tag) { activity().run(std::move(action), tag); }

void Node::stopActionByTag(int tag) {
  if (activity_) activity_->stopActions(tag);
}

void Node::stopAllActions() {
  if (activity_) activity_->stopActions(std::nullopt);
}

bool Node::hasAction(int tag) const { return activity_ && activity_->hasAction(tag); }

bool Node::hasActions() const { return activity_ && activity_->hasAction(std::nullopt); }

void Node::schedule(std::string_view name, float interval, TimerCallback callback) {
  schedule(name, interval, interval, std::move(callback));
}

void Node::schedule(std::string_view name, float interval, float firstDelay, TimerCallback callback) {
  activity().schedule(name, {interval, firstDelay}, std::move(callback));
}

void Node::scheduleOnce(std::string_view name, float delay, Callback callback) {
  schedule(name, delay, [this, name = std::string(name), callback = std::move(callback)](float) {
    // Done before the callback, so that it may schedule the same name again. In a tick this only
    // marks the timer, so the name and callback captured here survive the call.
    unschedule(name);
    callback();
  });
}

void Node::unschedule(std::string_view name) {
  if (activity_) activity_->stopTimers(name);
}

void Node::unscheduleAll() {
  if (activity_) activity_->stopTimers(std::nullopt);
}

bool Node::isScheduled(std::string_view name) const { return activity_ && activity_->hasTimer(name); }

void Node::setTouchEnabled(bool isEnabled) {
  isTouchEnabled_ = isEnabled;
  // Off stage only the flag changes; enter() registers the node later.
  if (isRunning_) InputDispatcher::getInstance().setTakesTouches(*this, isEnabled);
}

void Node::setTouchPriority(int priority) {
  // An unchanged priority leaves the node's place among its equals alone.
  if (std::exchange(touchPriority_, priority) == priority) return;
  if (isRunning_ && isTouchEnabled_) InputDispatcher::getInstance().reorder(*this);
}

void Node::blockTouches(int priority) {
  isCover_ = true;
  // Set before touches are enabled, so that a node joining now does so with its new priority.
  setTouchPriority(priority);
  setTouchEnabled(true);
}

void Node::setBackKeyEnabled(bool isEnabled) {
  isBackKeyEnabled_ = isEnabled;
  if (isRunning_) InputDispatcher::getInstance().setTakesBackKey(*this, isEnabled);
}

void Node::updateInputRegistration() {
  auto& input = InputDispatcher::getInstance();
  if (isBackKeyEnabled_) input.setTakesBackKey(*this, isRunning_);
  if (isTouchEnabled_) input.setTakesTouches(*this, isRunning_);
}

void Node::render(Renderer& renderer, const DrawState& parent) {
  // Hides everything below too, whatever the children's own flags say.
  if (!isVisible_) return;
  drawTree(renderer, {parent.toWorld * getTransformToParent(), modulate(parent.color, color_),
                      modulate(parent.opacity, opacity_)});
}

void Node::drawTree(Renderer& renderer, const DrawState& state) {
  // Without cascading the children still follow the node's place, but start from the default
  // colour and full opacity.
  const DrawState inherited = isCascading_ ? state : DrawState{.toWorld = state.toWorld};
  auto child = children_.begin();
  // The list is sorted by z, so one iterator serves both loops: it stops at the first child of 0
  // or more, the content is drawn, and the rest follow in front.
  for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) (*child)->render(renderer, inherited);
  draw(renderer, state);
  for (; child != children_.end(); ++child) (*child)->render(renderer, inherited);
}

}  // namespace cardhall
