// What the core services need the screens to do. The application connects each signal to the screen concerned.
#pragma once

#include <string>

#include "engine/base/Signal.h"

namespace cardhall {

struct CoreEvents {
  static CoreEvents& getInstance() { return immortal<CoreEvents>(); }

  // A message dialog is to be shown. `onOk` may be empty.
  Signal<const std::string& /*text*/, const Callback& /*onOk*/> messageRaised;
  // The busy overlay is to be started, or stopped.
  Signal<float /*timeOutSeconds*/> waitingStarted;
  Signal<> waitingEnded;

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
