// Named announcements without content, such as "event_come_to_foreground".
#pragma once

#include <map>
#include <string>

#include "engine/base/Signal.h"

namespace cardhall {

class NotificationCenter {
 public:
  static NotificationCenter& getInstance() { return immortal<NotificationCenter>(); }

  // Observes for as long as `owner` exists; `function` is as for guarded().
  template <class Owner, class Function>
  void addObserver(const std::string& name, Owner* owner, Function function) {
    signals_[name].connect(owner, std::move(function));
  }

  void postNotification(const std::string& name) { signals_[name].emit(); }

 private:
  std::map<std::string, Signal<>> signals_;
};

}  // namespace cardhall
