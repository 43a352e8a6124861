// The actions, as functions that compose: node->runAction(sequence(delay(1), fadeOut(0.5), removeSelf())).
// Durations are seconds and angles degrees. Several "by" actions on one node add up; a "to" action sets the value.
#pragma once

#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Ease.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace cardhall {

ActionPtr moveTo(float duration, Vec2 position);
ActionPtr moveBy(float duration, Vec2 offset);
ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps);
ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps);

ActionPtr scaleTo(float duration, float scale);
ActionPtr scaleTo(float duration, Vec2 scale);
ActionPtr scaleBy(float duration, float factor);

// Takes the shorter way round.
ActionPtr rotateTo(float duration, float degrees);
ActionPtr rotateBy(float duration, float degrees);
// Turns the node out of the screen's plane (Node::setTurn) between two angles, about its vertical or horizontal axis.
ActionPtr turnSideways(float duration, float from, float to);
ActionPtr turnForwards(float duration, float from, float to);

// From transparent to opaque, whatever the opacity was.
ActionPtr fadeIn(float duration);
ActionPtr fadeOut(float duration);
ActionPtr fadeTo(float duration, int opacity);
ActionPtr tintTo(float duration, Color color);
ActionPtr blink(float duration, int times);

// Hands the progress, 0 to 1, to `apply`: for anything that has no action of its own.
ActionPtr tween(float duration, std::function<void(Node&, float progress)> apply);

ActionPtr delay(float duration);
// The callback may use the node that runs the action and whatever owns that node. Anything else needs guarded().
ActionPtr call(Callback callback);
ActionPtr setShown(bool isShown);
ActionPtr removeSelf();

// One after the other.
ActionPtr sequence(std::vector<ActionPtr> actions);
// All at once, for as long as the longest.
ActionPtr spawn(std::vector<ActionPtr> actions);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);
ActionPtr eased(Ease curve, ActionPtr action);
// The action and then its reverse. It must be made of "by" actions, turns and delays.
ActionPtr thereAndBack(ActionPtr action);

template <class... More>
std::vector<ActionPtr> actionList(More... actions) {
  std::vector<ActionPtr> list;
  list.reserve(sizeof...(actions));
  (list.push_back(std::move(actions)), ...);
  return list;
}

template <class... More>
ActionPtr sequence(ActionPtr first, More... more) {
  return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
ActionPtr spawn(ActionPtr first, More... more) {
  return spawn(actionList(std::move(first), std::move(more)...));
}

// Calls back after a delay.
inline ActionPtr after(float seconds, Callback callback) { return sequence(delay(seconds), call(std::move(callback))); }

}  // namespace cardhall
