#include "core/BackgroundController.h"

#include <algorithm>

namespace cardhall {

BackgroundControllerDelegate::~BackgroundControllerDelegate() {
  std::erase(BackgroundController::getIns().delegates_, this);
}

void BackgroundController::unRegisterItem(BackgroundControllerDelegate* delegate) {
  const auto found = std::ranges::find(delegates_, delegate);
  if (found != delegates_.end()) delegates_.erase(found);
}

void BackgroundController::tellAll(void (BackgroundControllerDelegate::*notice)()) {
  // A notice may unregister or destroy a delegate whose turn is still to come.
  for (BackgroundControllerDelegate* delegate : std::vector(delegates_)) {
    if (std::ranges::find(delegates_, delegate) != delegates_.end()) (delegate->*notice)();
  }
}

}  // namespace cardhall
