// The busy overlay: it dims the screen and blocks input until it is stopped or its time is up.
#pragma once

#include "core/CoreEvents.h"
#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class Spinner;

// It also stops by itself when the connection closes, and when its scene leaves the stage.
class WaitingScreen : public OnTopObjectUtil {
 public:
  // Replaces the overlay that is up. After `seconds` it gives way to a dialog that says that no answer came. The ticket
  // stops this overlay and no later one.
  static WaitTicket startWaitingScreen(float seconds);
  static void startWaitingScreen(float seconds, WaitTicket ticket);
  // The overlay waits for the game server's answer to `command`: only that answer ends it.
  static void startWaitingFor(int command, float seconds);
  // Touches pass at once, and the overlay is gone in the next frame.
  static void stopWaitingScreen();
  // The same, if the overlay up is still the one of the ticket, or of the command.
  static void stopWaitingScreen(WaitTicket ticket);
  static void stopWaitingFor(int command);
  // The ticket's overlay, while it is up, waits `seconds` from now.
  static void restartWaitingScreen(WaitTicket ticket, float seconds);
  // True from a start to the next stop.
  static bool isWaiting();

  WaitingScreen(float seconds, WaitTicket ticket, int command);

 private:
  static void show(float seconds, WaitTicket ticket, int command);
  void onExit() override { stop(); }
  void onTimeOut();
  void stop();

  Ref<Spinner> spinner_;
  WaitTicket ticket_;
  // The command whose answer is awaited, or kNoCommand.
  int command_;
};

}  // namespace cardhall
