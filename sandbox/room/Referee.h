// The rules of one game at one table. The Room does everything that all tables have in common.
#pragma once

#include "sandbox/room/Room.h"

namespace cardhall::sandbox {

// The room seats people and bots, counts down, and calls startGame(). From there the referee leads, from one phase to
// the next, until it calls Room::finishGame(); then the room tidies up and counts down again.
//
//   void startGame() override {
//     hands_ = room_.deal(3);
//     for (const int seat : room_.players()) room_.send(seat, Message(TableCommand::GameStart).cards(hands_[seat]));
//     room_.startPhase(kBetSeconds, [this] { showDown(); });
//     for (const int seat : room_.players()) {
//       if (room_.isBot(seat)) room_.after(room_.dice().seconds(1, 3), [this, seat] { bet(seat); });
//     }
//   }
//
// Whoever is dealt in keeps the seat until the game is finished, even after leaving or losing the connection. So a
// referee never handles a departure in mid-game: it only needs a time-out that moves for a silent seat.
//
// A referee is made before anyone sits, and lives as long as its room. Its timers may capture `this`.
class Referee {
 public:
  explicit Referee(Room& room) : room_(room) {}
  virtual ~Referee() = default;

  // Everyone seated, two at least, is now playing. Nothing has been sent about it yet.
  virtual void startGame() = 0;

  // A table command that the room does not handle itself. It can come at any time, from a watcher too, and hold
  // anything. The room handles chat, emoticons, leaving, the start button, preset deals and requests for the view.
  virtual void onRequest(int seat, Request& request) = 0;

  // The whole reconnect snapshot (3900). Asked only during a game, for a seat that plays in it.
  virtual Message snapshot(int seat) const = 0;

  // The whole answer to a watcher who asks for the view (3060 or 3101). Asked only during a game.
  virtual Message watcherView(int seat) const = 0;

  // A person's client has just been sent the table, on sitting down or on returning: the time for its settings.
  virtual void onTableShown(int /*seat*/) {}

  // The seat has been emptied, and everyone told. Never a seat that plays in a running game.
  virtual void onSeatVacated(int /*seat*/) {}

 protected:
  Room& room_;
};

}  // namespace cardhall::sandbox
