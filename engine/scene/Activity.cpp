/*
 * Steps a node's actions, then its timers, once per tick. Stopping only marks an entry; refresh()
 * sweeps the marked ones out and decides whether ticking goes on. While tick() walks the lists
 * refresh() does nothing, so callbacks may freely run, stop or replace entries, and the sweep
 * follows at the end.
 */
#include "engine/scene/Activity.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace cardhall {
namespace {

// Moves the stopped entries out, so that what their callbacks hold dies only once the list is in order again.
template <class T>
std::vector<std::unique_ptr<T>> takeStopped(std::vector<std::unique_ptr<T>>& entries) {
  std::vector<std::unique_ptr<T>> stopped;
  for (auto& entry : entries) {
    if (entry->isStopped) stopped.push_back(std::move(entry));
  }
  // Moving an entry out leaves a null behind; erasing the nulls keeps the others in order.
  if (!stopped.empty()) std::erase(entries, nullptr);
  return stopped;
}

}  // namespace

void Activity::run(ActionPtr action, int tag) {
  action->start(node_);
  // Each entry has its own allocation, so a callback that adds another may make the vector grow
  // without moving the entry being stepped.
  actions_.push_back(std::make_unique<RunningAction>(RunningAction{std::move(action), tag}));
  refresh();
}

void Activity::stopActions(std::optional<int> tag) {
  for (const auto& running : actions_) {
    if (!tag || running->tag == *tag) running->isStopped = true;
  }
  refresh();
}

bool Activity::hasAction(std::optional<int> tag) const {
  return std::any_of(actions_.begin(), actions_.end(),
                     [tag](const auto& running) { return !running->isStopped && (!tag || running->tag == *tag); });
}

void Activity::schedule(std::string_view name, Period period, TimerCallback callback) {
  // A timer may replace itself from its own callback: the old one is only marked then, and
  // hasTimer() already passes over it.
  stopTimers(name);
  timers_.push_back(std::make_unique<RunningTimer>(RunningTimer{std::string(name), period, std::move(callback)}));
  refresh();
}

void Activity::stopTimers(std::optional<std::string_view> name) {
  for (const auto& timer : timers_) {
    if (!name || timer->name == *name) timer->isStopped = true;
  }
  refresh();
}

bool Activity::hasTimer(std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [name](const auto& timer) { return !timer->isStopped && timer->name == name; });
}

void Activity::refresh() {
  // Erasing now would shift the indexes in tick() and could destroy the callback that is running.
  if (isStepping_) return;
  const auto endedActions = takeStopped(actions_);
  const auto endedTimers = takeStopped(timers_);
  setTicking(node_.isRunning() && !(actions_.empty() && timers_.empty()));
}

void Activity::tick(float elapsed) {
  // A callback may drop the last reference to the node, which owns this object.
  const auto alive = node_.keepAlive();
  // What a callback adds lies beyond these counts and waits for the next frame.
  const std::size_t actionCount = actions_.size();
  const std::size_t timerCount = timers_.size();

  isStepping_ = true;
  // Running is checked before each entry, so once a callback takes the node off the stage, the
  // rest of the frame is skipped.
  for (std::size_t i = 0; i < actionCount && node_.isRunning(); ++i) step(*actions_[i], elapsed);
  for (std::size_t i = 0; i < timerCount && node_.isRunning(); ++i) {
    RunningTimer& timer = *timers_[i];
    if (!timer.isStopped && timer.period.advance(elapsed)) timer.callback(timer.period.takeElapsed());
  }
  isStepping_ = false;
  refresh();
}

void Activity::step(RunningAction& running, float elapsed) {
  if (running.isStopped) return;
  const double duration = running.action->getDuration();
  running.time += elapsed;
  // The tolerance ends an action whose summed frame times fall a hair short. The last update gets
  // the exact duration, so it lands on its end state; a zero duration ends at the first tick.
  const bool isOver = running.time >= duration - kClockTolerance;
  running.action->update({node_, running.isStopped}, isOver ? duration : running.time);
  // Marked after the update, so hasAction() still counts the action during its last call.
  if (isOver) running.isStopped = true;
}

}  // namespace cardhall
