// The busy overlay: it dims the screen and blocks input until it is stopped or its time is up.
#pragma once

#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class Spinner;

// It also stops by itself when the connection closes, and when its scene leaves the stage.
class WaitingScreen : public OnTopObjectUtil {
 public:
  // Replaces the overlay that is up. After `seconds` it gives way to a dialog that says that no answer came.
  static void startWaitingScreen(float seconds);
  // Touches pass at once, and the overlay is gone in the next frame.
  static void stopWaitingScreen();
  // True from a start to the next stop.
  static bool isWaiting();

  explicit WaitingScreen(float seconds);

 private:
  void onExit() override { stop(); }
  void onTimeOut();
  void stop();

  Ref<Spinner> spinner_;
};

}  // namespace cardhall
