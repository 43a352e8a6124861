// The actions that are made of other actions.
#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/scene/Timer.h"

namespace cardhall {
namespace {

using ActionList = std::vector<ActionPtr>;

constexpr double kForever = std::numeric_limits<double>::infinity();

// Steps `action`, and answers whether it has now reached its end.
bool advance(Action& action, const ActionTarget& target, double time) {
  // A time within kClockTolerance of the end counts as the end. The action is then shown at
  // exactly its duration, so progressAt gives 1 and no rounding error keeps it short of its
  // target.
  const bool isOver = time >= action.getDuration() - kClockTolerance;
  action.update(target, isOver ? action.getDuration() : time);
  return isOver;
}

// Empty when one of the actions has no reverse.
ActionList reverseAll(const ActionList& actions) {
  ActionList result;
  for (auto action = actions.rbegin(); action != actions.rend(); ++action) {
    result.push_back((*action)->reversed());
    // One missing reverse discards the whole list. An empty list gives the same answer, so an
    // empty sequence has no reverse either.
    if (!result.back()) return {};
  }
  return result;
}

class Sequence final : public Action {
 public:
  explicit Sequence(ActionList steps) : Action(totalDuration(steps)), steps_(std::move(steps)) {}

  void start(Node& node) override {
    current_ = 0;
    currentStart_ = 0;
    // Only the first step starts here. Each later one starts when its turn comes, so it reads the
    // node as the earlier steps left it.
    if (!steps_.empty()) steps_.front()->start(node);
  }

  void update(const ActionTarget& target, double time) override {
    // Time left over goes to the next step within the same call. With steps of 1 s and 0.5 s, an
    // update at 1.2 ends the first, sets currentStart_ to 1 and shows the second at 0.2.
    while (current_ < steps_.size() && advance(*steps_[current_], target, time - currentStart_)) {
      if (target.isStopped) return;
      currentStart_ += steps_[current_]->getDuration();
      if (++current_ < steps_.size()) steps_[current_]->start(target.node);
    }
  }

  ActionPtr reversed() const override {
    ActionList steps = reverseAll(steps_);
    return steps.empty() ? nullptr : sequence(std::move(steps));
  }

 private:
  static double totalDuration(const ActionList& steps) {
    double total = 0;
    for (const auto& step : steps) total += step->getDuration();
    return total;
  }

  ActionList steps_;
  std::size_t current_ = 0;
  double currentStart_ = 0;
};

class Spawn final : public Action {
 public:
  explicit Spawn(ActionList strands)
      : Action(longestDuration(strands)), strands_(std::move(strands)), isOver_(strands_.size()) {}

  void start(Node& node) override {
    std::fill(isOver_.begin(), isOver_.end(), false);
    for (const auto& strand : strands_) strand->start(node);
  }

  void update(const ActionTarget& target, double time) override {
    for (std::size_t i = 0; i < strands_.size() && !target.isStopped; ++i) {
      // A finished strand is left alone. Beside a 2 s move, a 0.5 s fade gets its last update once
      // 0.5 is reached and no longer overwrites the opacity after that.
      if (!isOver_[i]) isOver_[i] = advance(*strands_[i], target, time);
    }
  }

  ActionPtr reversed() const override {
    ActionList strands = reverseAll(strands_);
    return strands.empty() ? nullptr : spawn(std::move(strands));
  }

 private:
  static double longestDuration(const ActionList& strands) {
    double longest = 0;
    for (const auto& strand : strands) longest = std::max(longest, strand->getDuration());
    return longest;
  }

  ActionList strands_;
  std::vector<bool> isOver_;
};

class Repeat final : public Action {
 public:
  // Endless repeats are told apart because a round of length 0 times infinity would be NaN.
  Repeat(ActionPtr round, double times)
      : Action(times == kForever ? kForever : round->getDuration() * times), round_(std::move(round)), times_(times) {}

  void start(Node& node) override {
    roundsDone_ = 0;
    round_->start(node);
  }

  void update(const ActionTarget& target, double time) override {
    const double length = round_->getDuration();
    // Each round sees time counted from its own start: with rounds of 2 s, time 5 ends two rounds
    // and shows the third at 1. In the first round nothing is subtracted, since 0 times the length
    // of an endless round would be NaN.
    while (roundsDone_ < times_ && advance(*round_, target, roundsDone_ > 0 ? time - roundsDone_ * length : time)) {
      if (target.isStopped) return;
      if (++roundsDone_ < times_) round_->start(target.node);
      if (length == 0 && times_ == kForever) return;  // Endless rounds that take no time get one a frame.
    }
  }

 private:
  ActionPtr round_;
  double times_;
  double roundsDone_ = 0;
};

class Eased final : public Action {
 public:
  Eased(Ease curve, ActionPtr inner)
      : Action(inner->getDuration()), curve_(std::move(curve)), inner_(std::move(inner)) {}

  void start(Node& node) override { inner_->start(node); }

  void update(const ActionTarget& target, double time) override {
    // A step in a sequence may begin up to kClockTolerance early and see a slightly negative time,
    // which a fractional power curve would turn into NaN.
    const float progress = std::max(progressAt(time), 0.F);
    // The end bypasses the curve, so a curve that only comes close to 1 still lands exactly.
    inner_->update(target, progress >= 1 ? getDuration() : getDuration() * curve_(progress));
  }

  ActionPtr reversed() const override {
    ActionPtr inner = inner_->reversed();
    if (!inner) return nullptr;
    // The curve is mirrored so that the reverse retraces the same path. With p * p, the action
    // stands at 0.5625 when p is 0.75; the reverse at 0.25 has gone 0.4375 of the way back, to the
    // same point.
    return eased([curve = curve_](float progress) { return 1 - curve(1 - progress); }, std::move(inner));
  }

 private:
  Ease curve_;
  ActionPtr inner_;
};

}  // namespace

ActionPtr sequence(ActionList actions) { return std::make_unique<Sequence>(std::move(actions)); }

ActionPtr spawn(ActionList actions) { return std::make_unique<Spawn>(std::move(actions)); }

ActionPtr repeat(ActionPtr action, int times) { return std::make_unique<Repeat>(std::move(action), times); }

ActionPtr repeatForever(ActionPtr action) { return std::make_unique<Repeat>(std::move(action), kForever); }

ActionPtr eased(Ease curve, ActionPtr action) { return std::make_unique<Eased>(std::move(curve), std::move(action)); }

ActionPtr thereAndBack(ActionPtr action) {
  // Taken before the move, while `action` still holds something. Without a reverse, only the way
  // there is played.
  ActionPtr back = action->reversed();
  if (back) return sequence(std::move(action), std::move(back));
  log::error("thereAndBack was given an action that has no reverse");
  return action;
}

}  // namespace cardhall
