// The actions that change one property of a node.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace cardhall {
namespace {

template <class Value>
Value mix(Value from, Value to, float progress) {
  // The target is returned as it is, since the sum can miss it by a rounding error. Progress
  // outside 0 to 1 runs past the ends.
  return progress == 1 ? to : from + (to - from) * progress;
}

// Reads a value when it starts, and from then on hands that value and the progress to `apply`.
template <class Read, class Apply>
class FromStart final : public Action {
 public:
  FromStart(float duration, Read read, Apply apply) : Action(duration), read_(read), apply_(std::move(apply)) {}

  // Read anew at each start, so every round of a repeat sets off from where the node is by then.
  void start(Node& node) override { from_ = std::invoke(read_, node); }
  void update(const ActionTarget& target, double time) override { apply_(target.node, from_, progressAt(time)); }

 private:
  Read read_;
  Apply apply_;
  std::invoke_result_t<Read, Node&> from_{};
};

template <class Read, class Apply>
ActionPtr fromStart(float duration, Read read, Apply apply) {
  return std::make_unique<FromStart<Read, Apply>>(duration, read, std::move(apply));
}

// Applies only the step between two progress values, so that it adds to other changes and can be played backwards.
template <class Step>
class Incremental final : public Action {
 public:
  Incremental(double duration, Step step, bool isBackwards)
      : Action(duration), step_(std::move(step)), isBackwards_(isBackwards) {}

  void start(Node&) override { reached_ = isBackwards_ ? 1 : 0; }
  void update(const ActionTarget& target, double time) override {
    const float progress = isBackwards_ ? 1 - progressAt(time) : progressAt(time);
    // Updates at 0.25 and 0.6 hand over the pairs (0, 0.25) and (0.25, 0.6), so the differences
    // add up to the whole however the frames fall. Backwards, the pairs run from 1 down to 0.
    step_(target.node, std::exchange(reached_, progress), progress);
  }
  // The step is copied, so this action can still run as well as its reverse, which thereAndBack
  // relies on.
  ActionPtr reversed() const override { return std::make_unique<Incremental>(getDuration(), step_, !isBackwards_); }

 private:
  Step step_;
  bool isBackwards_;
  float reached_ = 0;
};

template <class Step>
ActionPtr incremental(float duration, Step step) {
  return std::make_unique<Incremental<Step>>(duration, std::move(step), false);
}

Vec2 hop(float progress, float height, int jumps) {
  // Each jump is a parabola that peaks at `height` halfway. With 2 jumps, progress 0.25 gives
  // withinJump 0.5 and the full height; at progress 1 the remainder is 0, so the node ends on its
  // line.
  const float withinJump = std::fmod(progress * jumps, 1.F);
  return {0, 4 * height * withinJump * (1 - withinJump)};
}

int mixChannel(int from, int to, float progress) {
  // An ease may overshoot: from 200 to 255 at progress 1.1 gives about 260, which is held at 255.
  return std::clamp(static_cast<int>(std::lround(mix<float>(from, to, progress))), 0, 255);
}

}  // namespace

ActionPtr moveTo(float duration, Vec2 position) { return jumpTo(duration, position, 0, 0); }

ActionPtr moveBy(float duration, Vec2 offset) { return jumpBy(duration, offset, 0, 0); }

ActionPtr jumpTo(float duration, Vec2 position, float height, int jumps) {
  return fromStart(duration, &Node::getPosition, [=](Node& node, Vec2 from, float progress) {
    const Vec2 onLine = mix(from, position, progress);
    node.setPosition(jumps > 0 ? onLine + hop(progress, height, jumps) : onLine);
  });
}

ActionPtr jumpBy(float duration, Vec2 offset, float height, int jumps) {
  return incremental(duration, [=](Node& node, float from, float to) {
    Vec2 step = offset * (to - from);
    // Only the change in hop height is added. These changes cancel out over the whole run, so the
    // node ends up moved by `offset` alone.
    if (jumps > 0) step += hop(to, height, jumps) - hop(from, height, jumps);
    node.setPosition(node.getPosition() + step);
  });
}

ActionPtr scaleTo(float duration, float scale) { return scaleTo(duration, Vec2{scale, scale}); }

ActionPtr scaleTo(float duration, Vec2 scale) {
  return fromStart(duration, &Node::getScaleXY,
                   [scale](Node& node, Vec2 from, float progress) { node.setScaleXY(mix(from, scale, progress)); });
}

ActionPtr scaleBy(float duration, float factor) {
  return incremental(duration, [factor](Node& node, float from, float to) {
    // Scaling is applied as a ratio. For a factor of 3, the step from 0.5 to 1 goes from 2 to 3
    // and multiplies the scale by 1.5.
    const float before = mix(1.F, factor, from);
    // A step that sets off from factor 0, as the reverse of scaling by 0 does, has no ratio and is
    // skipped.
    if (before != 0) node.setScaleXY(node.getScaleXY() * (mix(1.F, factor, to) / before));
  });
}

ActionPtr rotateTo(float duration, float degrees) {
  return fromStart(duration, &Node::getRotation, [degrees](Node& node, float from, float progress) {
    // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node sets off at
    // -10, which looks the same as 350, and turns 20 degrees to 10.
    node.setRotation(degrees - std::remainder(degrees - from, 360.F) * (1 - progress));
  });
}

ActionPtr rotateBy(float duration, float degrees) {
  return incremental(duration, [degrees](Node& node, float from, float to) {
    // Kept small, or a wheel that turns for hours would lose its precision.
    node.setRotation(std::fmod(node.getRotation() + degrees * (to - from), 360.F));
  });
}

ActionPtr turnSideways(float duration, float from, float to) {
  return tween(duration, [=](Node& node, float progress) { node.setTurn({0, mix(from, to, progress)}); });
}

ActionPtr turnForwards(float duration, float from, float to) {
  return tween(duration, [=](Node& node, float progress) { node.setTurn({mix(from, to, progress), 0}); });
}

ActionPtr fadeIn(float duration) {
  return tween(duration, [](Node& node, float progress) { node.setOpacity(mixChannel(0, kOpaque, progress)); });
}

ActionPtr fadeOut(float duration) { return fadeTo(duration, 0); }

ActionPtr fadeTo(float duration, int opacity) {
  return fromStart(duration, &Node::getOpacity, [opacity](Node& node, int from, float progress) {
    node.setOpacity(mixChannel(from, opacity, progress));
  });
}

ActionPtr tintTo(float duration, Color color) {
  return fromStart(duration, &Node::getColor, [color](Node& node, Color from, float progress) {
    const auto channel = [progress](int a, int b) { return static_cast<std::uint8_t>(mixChannel(a, b, progress)); };
    node.setColor({channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
  });
}

ActionPtr blink(float duration, int times) {
  return fromStart(duration, &Node::isVisible, [times](Node& node, bool wasVisible, float progress) {
    // Each blink is hidden for its first half and shown for its second. The end restores the
    // visibility found at the start.
    node.setVisible(progress >= 1 ? wasVisible : std::fmod(progress * times, 1.F) > 0.5F);
  });
}

ActionPtr tween(float duration, std::function<void(Node&, float)> apply) {
  // Built on Incremental for its reverse, which hands over progress from 1 down to 0. `apply` gets
  // the progress itself, not the step.
  return incremental(duration, [apply = std::move(apply)](Node& node, float, float to) { apply(node, to); });
}

ActionPtr delay(float duration) {
  // Does nothing, yet has a reverse, so a delay can be part of thereAndBack.
  return incremental(duration, [](Node&, float, float) {});
}

ActionPtr call(Callback callback) {
  return incremental(0, [callback = std::move(callback)](Node&, float from, float to) {
    // With no duration the progress goes from 0 to 1 at once, or from 1 to 0 in reverse. A further
    // update finds both equal and does not call again.
    if (callback && from != to) callback();
  });
}

ActionPtr setShown(bool isShown) {
  return incremental(0, [isShown](Node& node, float, float) { node.setVisible(isShown); });
}

ActionPtr removeSelf() {
  return incremental(0, [](Node& node, float, float) { node.removeFromParent(); });
}

}  // namespace cardhall
