// What the core services need the screens to do. The application connects each signal to the screen concerned.
#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace cardhall {

// Numbers the busy overlays, whoever starts them, so that the answer to a request ends its own overlay and never a
// newer request's: one that came late, after the overlay gave up on it, leaves the screen as it is.
using WaitTicket = int;
inline WaitTicket newWaitTicket() {
  static WaitTicket last = 0;
  return ++last;
}

struct CoreEvents {
  static CoreEvents& getInstance() { return immortal<CoreEvents>(); }

  // Starts the busy overlay of one request, and ends it while it is still that request's.
  WaitTicket startWaiting(float timeOutSeconds) const {
    const WaitTicket ticket = newWaitTicket();
    waitingStarted.emit(timeOutSeconds, ticket);
    return ticket;
  }
  void endWaiting(WaitTicket ticket) const { waitingEnded.emit(ticket); }

  // A message dialog is to be shown. `onOk` may be empty.
  Signal<const std::string& /*text*/, const Callback& /*onOk*/> messageRaised;
  // The busy overlay is to be started, or stopped if it is still the one of that ticket.
  Signal<float /*timeOutSeconds*/, WaitTicket> waitingStarted;
  Signal<WaitTicket> waitingEnded;

  // The player's gold changed: every header redraws.
  Signal<> profileChanged;
  // The numbers of unread mails and notices may have changed.
  Signal<> badgesChanged;
  // HistoryVO, or RankVO, was refilled.
  Signal<> historyChanged;
  Signal<> rankingChanged;
  // A payment request is over, whatever its result: the touch blocker of the payment panels goes.
  Signal<> paymentEnded;

  // The host has told who this device is.
  Signal<> deviceLoginDone;
  // The player has read that the login token expired: the login scene completes the logout.
  Signal<> tokenExpiryAcknowledged;
  // The player's data is gone and the scene stack is back at its root: the login form shows.
  Signal<> loggedOut;
};

}  // namespace cardhall
