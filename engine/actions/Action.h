// A change to a node that is spread over time. Actions.h has the functions that make them.
#pragma once

#include <memory>

namespace cardhall {

class Action;
class Node;

using ActionPtr = std::unique_ptr<Action>;

// The node that an action works on, and whether a callback has stopped the action in the middle of this step.
struct ActionTarget {
  Node& node;
  const bool& isStopped;
};

class Action {
 public:
  explicit Action(double duration) : duration_(duration > 0 ? duration : 0) {}
  virtual ~Action() = default;

  // Seconds; infinite for an action that repeats for ever.
  double getDuration() const { return duration_; }

  // Notes the values to start from. A repeated action is started again for each round.
  virtual void start(Node&) {}
  // Shows the state at `time`, which an ease may push a little beyond either end. The last call is at the duration.
  virtual void update(const ActionTarget& target, double time) = 0;
  // The action that undoes this one; null for those that go to a fixed value.
  virtual ActionPtr reversed() const { return nullptr; }

 protected:
  float progressAt(double time) const { return duration_ > 0 ? static_cast<float>(time / duration_) : 1; }

 private:
  double duration_;
};

}  // namespace cardhall
