// A game that is played beside the tables, over every connection: Tai Xiu. The hall has one for as long as it runs.
#pragma once

#include "sandbox/hall/Session.h"

namespace cardhall::sandbox {

// It finds what else it needs in the Hall that it was made with: the players online, timers, dice and the date.
class MiniGame {
 public:
  static constexpr int kFirstCommand = 8500;
  static constexpr int kLastCommand = 8599;
  // The lengths of a roll's two phases, which the remote configuration announces.
  static constexpr int kBetSeconds = 30;
  static constexpr int kResultSeconds = 12;

  virtual ~MiniGame() = default;

  // One of the commands above, from a session that is logged in.
  virtual void onRequest(Session& session, Request& request) = 0;
  // A session that was logged in is about to be destroyed. Its account lives on.
  virtual void onClosed(Session&) {}
};

}  // namespace cardhall::sandbox
