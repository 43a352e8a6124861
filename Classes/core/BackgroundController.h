// Tells those who ask when the application goes to the background and when it comes back.
#pragma once

#include <vector>

#include "engine/base/Object.h"

namespace cardhall {

class BackgroundControllerDelegate {
 public:
  // A delegate that is destroyed is unregistered.
  virtual ~BackgroundControllerDelegate();

  virtual void onGameResume() {}
  virtual void onGamePause() {}
};

class BackgroundController {
 public:
  static BackgroundController& getIns() { return immortal<BackgroundController>(); }

  // A delegate is told as many times as it is registered, and each unRegisterItem() takes one registration back.
  void registerItem(BackgroundControllerDelegate* delegate) { delegates_.push_back(delegate); }
  void unRegisterItem(BackgroundControllerDelegate* delegate);

  // In the order of registration.
  void onGamePause() { tellAll(&BackgroundControllerDelegate::onGamePause); }
  void onGameResume() { tellAll(&BackgroundControllerDelegate::onGameResume); }

 private:
  friend class BackgroundControllerDelegate;

  void tellAll(void (BackgroundControllerDelegate::*notice)());

  std::vector<BackgroundControllerDelegate*> delegates_;
};

}  // namespace cardhall
