#include "engine/input/InputDispatcher.h"

#include <algorithm>

#include "engine/input/TextInput.h"
#include "engine/scene/Node.h"

namespace cardhall {
namespace {

void notify(const Handle<Node>& node, void (Node::*notice)(const Touch&), const Touch& touch) {
  if (node) guarded(node.get(), notice)(touch);
}

bool contains(const std::vector<Handle<Node>>& nodes, const Node* node) {
  return std::any_of(nodes.begin(), nodes.end(), [node](const Handle<Node>& other) { return other.get() == node; });
}

}  // namespace

void InputDispatcher::touchBegan(int id, Vec2 location) {
  finishTouch(id, &Node::touchCancelled);
  if (isSuspended_) return;

  const Touch touch{id, location, location, location};
  touches_.push_back({.touch = touch});
  touchBeginning.emit(touch);
  offer([&](Node& node) {
    if (!node.touchBegan(touch)) return false;
    if (ActiveTouch* active = findTouch(id); active && isListed(&node)) active->claimants.emplace_back(&node);
    return node.swallowsTouches();
  });
}

void InputDispatcher::touchMoved(int id, Vec2 location) {
  ActiveTouch* active = findTouch(id);
  if (!active) return;
  active->touch.previousLocation = std::exchange(active->touch.location, location);

  const ActiveTouch moved = *active;
  for (const auto& node : moved.claimants) {
    active = findTouch(id);
    if (active && contains(active->claimants, node.get())) notify(node, &Node::touchMoved, moved.touch);
  }
}

void InputDispatcher::touchEnded(int id, Vec2 location) {
  if (const ActiveTouch* active = findTouch(id); active && active->touch.location != location) touchMoved(id, location);
  finishTouch(id, &Node::touchEnded);
}

void InputDispatcher::cancelTouches() {
  while (!touches_.empty()) finishTouch(touches_.back().touch.id, &Node::touchCancelled);
}

void InputDispatcher::finishTouch(int id, void (Node::*notice)(const Touch&)) {
  // One claimant at a time, because each may cancel the others.
  while (ActiveTouch* active = findTouch(id)) {
    if (active->claimants.empty()) {
      touches_.erase(touches_.begin() + (active - touches_.data()));
      return;
    }
    const Handle<Node> node = active->claimants.front();
    active->claimants.erase(active->claimants.begin());
    notify(node, notice, Touch(active->touch));
  }
}

void InputDispatcher::wheelScrolled(Vec2 location, float notches) {
  if (!isSuspended_) offer([&](Node& node) { return node.wheelScrolled(location, notches); });
}

void InputDispatcher::backKeyPressed() {
  // As on a phone, where it first puts the keyboard away.
  if (auto& textInput = TextInput::getInstance(); textInput.getFocus()) return textInput.setFocus(nullptr);
  if (!isSuspended_ && !backKeyHandlers_.empty()) guarded(backKeyHandlers_.back(), &Node::keyBackClicked)();
}

void InputDispatcher::offer(const std::function<bool(Node&)>& visit) {
  for (const auto& handler : std::vector<Handle<Node>>(touchHandlers_.begin(), touchHandlers_.end())) {
    Node* node = handler.get();
    if (!isListed(node)) continue;
    const auto alive = node->keepAlive();
    if (visit(*node)) return;
  }
}

void InputDispatcher::setTakesTouches(Node& node, bool takesTouches) {
  if (takesTouches == isListed(&node)) return;
  if (takesTouches) return reorder(node);

  std::erase(touchHandlers_, &node);
  std::vector<Touch> lost;
  for (ActiveTouch& active : touches_) {
    if (std::erase_if(active.claimants, [&node](const Handle<Node>& other) { return other.get() == &node; }) > 0) {
      lost.push_back(active.touch);
    }
  }
  for (const Touch& touch : lost) notify(&node, &Node::touchCancelled, touch);
}

void InputDispatcher::reorder(Node& node) {
  std::erase(touchHandlers_, &node);
  const auto beforeEquals = std::partition_point(touchHandlers_.begin(), touchHandlers_.end(), [&node](Node* other) {
    return other->getTouchPriority() < node.getTouchPriority();
  });
  touchHandlers_.insert(beforeEquals, &node);
}

void InputDispatcher::setTakesBackKey(Node& node, bool takesBackKey) {
  std::erase(backKeyHandlers_, &node);
  if (takesBackKey) backKeyHandlers_.push_back(&node);
}

InputDispatcher::ActiveTouch* InputDispatcher::findTouch(int id) {
  const auto found =
      std::find_if(touches_.begin(), touches_.end(), [id](const ActiveTouch& active) { return active.touch.id == id; });
  return found == touches_.end() ? nullptr : &*found;
}

bool InputDispatcher::isListed(const Node* node) const {
  return std::find(touchHandlers_.begin(), touchHandlers_.end(), node) != touchHandlers_.end();
}

}  // namespace cardhall
