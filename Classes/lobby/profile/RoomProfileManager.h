// The broadcast that the player's gold, name or avatar has changed. Lower layers know it as CoreEvents::profileChanged.
#pragma once

#include <concepts>

#include "core/CoreEvents.h"

namespace cardhall {

// Whatever redraws the player's data.
template <class T>
concept BaseReload = requires(T& widget) {
  widget.reloadProfile();
};

struct RoomProfileManager {
  static RoomProfileManager& getIns() { return immortal<RoomProfileManager>(); }

  // Until it is unregistered or destroyed.
  template <BaseReload Widget>
  static void registerDelegate(Widget* widget) {
    CoreEvents::getInstance().profileChanged.connect(widget, &Widget::reloadProfile);
  }
  static void unregisterDelegate(const Object* widget) { CoreEvents::getInstance().profileChanged.disconnect(widget); }

  static void reloadProfile() { CoreEvents::getInstance().profileChanged.emit(); }
};

}  // namespace cardhall
