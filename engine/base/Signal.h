// An announcement that something happened, for listeners that the announcer does not know.
#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace cardhall {

template <class... Args>
class Signal {
 public:
  using Listener = std::function<void(Args...)>;

  // Listens for as long as the signal exists.
  void connect(Listener listener) { slots_.push_back({.listener = std::move(listener)}); }

  // Listens for as long as `owner` exists; `function` is as for guarded().
  template <class Owner, class Function>
  void connect(Owner* owner, Function function) {
    std::erase_if(slots_, [](const Slot& slot) { return slot.isOwned && !slot.owner; });
    slots_.push_back({.listener = guarded(owner, std::move(function)), .owner = owner, .isOwned = true});
  }

  void disconnect(const Object* owner) {
    std::erase_if(slots_, [owner](const Slot& slot) { return slot.isOwned && slot.owner.get() == owner; });
  }

  // Calls those who were listening when it began, in the order in which they connected.
  void emit(Args... args) const {
    for (const Slot& slot : std::vector(slots_)) slot.listener(args...);
  }

 private:
  struct Slot {
    Listener listener;
    Handle<const Object> owner;
    bool isOwned = false;
  };

  std::vector<Slot> slots_;
};

}  // namespace cardhall
