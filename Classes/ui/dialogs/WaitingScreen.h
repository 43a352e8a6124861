// The busy overlay: it dims the screen and blocks input until it is stopped or its time is up.
#pragma once

#include <initializer_list>
#include <vector>

#include "core/CoreEvents.h"
#include "ui/dialogs/OnTopObjectUtil.h"

namespace cardhall {

class Spinner;

// It also stops by itself when its scene leaves the stage and at a logout, and one that waits on the game server when
// the connection closes, as no answer will come; one that waits on the web portal stays for its own answer.
class WaitingScreen : public OnTopObjectUtil {
 public:
  // Replaces the overlay that is up. After `seconds` it gives way to a dialog that says that no answer came. The ticket
  // stops this overlay and no later one.
  static WaitTicket startWaitingScreen(float seconds);
  static void startWaitingScreen(float seconds, WaitTicket ticket);
  // The same for a wait on the game server that no one command ends (the handshake, leaving the lobby).
  static WaitTicket startWaitingForServer(float seconds);
  // The overlay waits for the game server's answer to a request, which comes as one of `answers`: only such an answer
  // ends it, so that another request's answer, or a notice, leaves it up.
  template <class... Command>
  static void startWaitingFor(float seconds, Command... answers) {
    show(seconds, newWaitTicket(), Awaited::Server, {static_cast<int>(answers)...});
  }
  // Touches pass at once, and the overlay is gone in the next frame.
  static void stopWaitingScreen();
  // The same, if the overlay up is still the one of the ticket, or awaits that command.
  static void stopWaitingScreen(WaitTicket ticket);
  static void stopWaitingFor(int command);
  // The same, if the overlay up waits on the game server.
  static void stopWaitingForServer();
  template <class Command>
  static void stopWaitingFor(Command command) {
    stopWaitingFor(static_cast<int>(command));
  }
  // The ticket's overlay, while it is up, waits `seconds` from now.
  static void restartWaitingScreen(WaitTicket ticket, float seconds);
  // True from a start to the next stop.
  static bool isWaiting();

  enum class Awaited { Portal, Server };
  WaitingScreen(float seconds, WaitTicket ticket, Awaited awaited, std::vector<int> answers);

 private:
  static void show(float seconds, WaitTicket ticket, Awaited awaited, std::initializer_list<int> answers);
  void onExit() override { stop(); }
  void onTimeOut();
  void stop();

  Ref<Spinner> spinner_;
  WaitTicket ticket_;
  Awaited awaited_;
  // The commands that answer the request, or none when only the ticket ends the overlay.
  std::vector<int> answers_;
};

}  // namespace cardhall
