// The actions and timers of one node. Only Node uses it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/scene/Timer.h"

namespace cardhall {

class Activity : Ticker {
 public:
  explicit Activity(Node& node) : node_(node) {}

  // Without a tag or a name, these mean all of them.
  void run(ActionPtr action, int tag);
  void stopActions(std::optional<int> tag);
  bool hasAction(std::optional<int> tag) const;

  void schedule(std::string_view name, Period period, TimerCallback callback);
  void stopTimers(std::optional<std::string_view> name);
  bool hasTimer(std::string_view name) const;

  // Drops what has ended, and ticks from now on only if the node is running and something is left.
  void refresh();

 private:
  // Both live on the heap and are only marked when stopped, since their own callback may be the one that stops them.
  struct RunningAction {
    ActionPtr action;
    int tag;
    double time = 0;
    bool isStopped = false;
  };
  struct RunningTimer {
    std::string name;
    Period period;
    TimerCallback callback;
    bool isStopped = false;
  };

  void tick(float elapsed) override;
  void step(RunningAction& running, float elapsed);

  Node& node_;
  std::vector<std::unique_ptr<RunningAction>> actions_;
  std::vector<std::unique_ptr<RunningTimer>> timers_;
  bool isStepping_ = false;
};

}  // namespace cardhall
