// One table of any game: its seats, bots, owner, watchers, timers, deck and money. A Referee supplies the rules.
#pragma once

#include <map>
#include <optional>

#include "com/security/network/Command.h"
#include "sandbox/Clock.h"
#include "sandbox/Dice.h"
#include "sandbox/games/Games.h"
#include "sandbox/hall/Message.h"
#include "sandbox/players/Player.h"

namespace cardhall::sandbox {

class Session;

struct TableSettings {
  int id = 0;
  std::string name;
  Gold bet = 0;
  int mode = 0;
  // Bots sit down until this many seats are taken. They keep one of them free while no person is there.
  int company = 0;
};

// Seats are numbered from 0. A number that a client sent must pass isPlaying() or isSeated() before any other use.
class Room {
 public:
  static constexpr int kNoSeat = -1;

  Room(const Game& game, TableSettings settings, Dice dice);
  ~Room();

  // The table.

  const Game& game() const { return game_; }
  int id() const { return settings_.id; }
  const std::string& name() const { return settings_.name; }
  Gold bet() const { return settings_.bet; }
  int mode() const { return settings_.mode; }
  int owner() const { return owner_; }
  bool isGameRunning() const { return stage_ == Stage::Playing; }
  int gamesFinished() const { return gamesFinished_; }
  Referee& referee() { return *referee_; }

  // The seats.

  int seatCount() const { return game_.seats; }
  // Every seat's number, taken or not: for the lists that have an entry per seat.
  std::vector<int> seats() const;
  // The seats that play in the running game, in rising order.
  std::vector<int> players() const;
  // The next of those after `seat`, going round.
  int nextPlayer(int seat) const;
  int seatedCount() const;
  // kNoSeat also for someone who has walked away from the running game.
  int seatOf(int userId) const;

  bool isSeated(int seat) const { return seat >= 0 && seat < seatCount() && seats_[seat].player; }
  bool isPlaying(int seat) const { return isSeated(seat) && seats_[seat].isPlaying; }
  bool isBot(int seat) const { return isSeated(seat) && seats_[seat].isBot; }
  // A person who has left or lost the connection, and need not be waited for.
  bool isAway(int seat) const { return isSeated(seat) && !isBot(seat) && !seats_[seat].session; }
  // For an empty seat, nobody: the id is -1 and the gold 0.
  const Player& player(int seat) const;

  // Money. It moves at once, and nobody is told: that is for the referee's own messages.

  Gold gold(int seat) const { return player(seat).gold; }
  // Between the seat and the house or the pot. Takes no more than the seat has, and answers the change made.
  Gold addGold(int seat, Gold amount);
  // Answers what was moved, which is no more than the payer has.
  Gold transfer(int payer, int payee, Gold amount);
  // What the seat has won, or lost, since the latest game began.
  Gold gain(int seat) const { return seats_.at(seat).gain; }
  // The gold of everyone seated, by user id.
  std::map<int, Gold> ledger() const;

  // Chance.

  Dice& dice() { return dice_; }
  // Shuffled, with the cards of a preset deal on top.
  std::vector<Card> shuffledDeck();
  // Hands by seat, empty for those not playing. The first player has the top cards, the second the next, and so on.
  std::vector<std::vector<Card>> deal(int handSize);
  // Numbers that fix the next deal; card ids, unless the referee takes them and gives them another meaning.
  void presetDeal(std::vector<int> ids) { preset_ = std::move(ids); }
  std::vector<int> takePreset();

  // Time.

  // Cancels every timer that the referee has set, and calls `onTimeUp` unless another phase starts first.
  void startPhase(double seconds, Clock::Task onTimeUp);
  // A timer within the phase, such as a bot's pause for thought.
  void after(double seconds, Clock::Task task) { refereeClock_.after(seconds, std::move(task)); }
  // Of the phase or the countdown, rounded up.
  int secondsLeft() const;
  // Cancels the referee's timers, announces the end (3015), empties the seats of the absent and the broke, and
  // prepares the next game. Call it last, once the results have had their time on screen.
  void finishGame();

  // Messages. Those for bots, empty seats and the absent are dropped.

  void send(int seat, const Message& message) const;
  // To players and watchers alike.
  void broadcast(const Message& message) const;
  // Appends the list of seat statuses, or of player entries, as snapshots carry them.
  void writeStatuses(Message& message) const;
  void writePlayers(Message& message) const;

  // For the hall.

  void advance(double seconds);
  // There is an empty seat, or a bot that can give up its own.
  bool canSeat(int userId) const;
  // Only when canSeat(). Someone who arrives during a game watches it, and is dealt into the next.
  void seat(Session& session, int preferredSeat);
  // Seats the bots without their usual pauses and starts a game, leaving `freeSeat` empty.
  void startWithBots(int freeSeat);
  void onRequest(int seat, Request& request);
  // The seat is kept while it plays in the running game, and no longer.
  void disconnect(int seat);
  // As disconnect(), but there is no coming back.
  void abandon(int seat);
  void reconnect(int seat, Session& session);
  // No person has sat here for a good while.
  bool isDeserted() const;

 private:
  enum class Stage { Filling, Countdown, Playing };

  struct Seat {
    std::shared_ptr<Player> player;
    Session* session = nullptr;
    bool isBot = false;
    bool isPlaying = false;
    bool isAbandoned = false;
    Gold gain = 0;
  };

  template <class Test>
  std::vector<int> seatsWhere(Test test) const;
  std::vector<int> emptySeats() const;
  std::vector<int> people() const;

  void occupy(int seat, Seat occupant);
  void seatBot(int seat);
  void vacate(int seat);
  void dismiss(int seat);
  void electOwner();
  bool wantsBot() const;
  void prepareGame();
  void startGame();

  // What the room itself says; see RoomNotices.cpp.
  int status(int seat) const;
  Message tableNotice(int seat) const;
  Message arrivalNotice(int seat) const;
  Message departureNotice(int seat) const;
  Message brokeNotice(int seat) const;
  Message ownerNotice() const;
  Message countdownNotice() const;
  Message gameEndNotice() const;
  Message newMatchNotice(int seat) const;

  const Game& game_;
  TableSettings settings_;
  Dice dice_;
  std::vector<Seat> seats_;
  int owner_ = kNoSeat;
  Stage stage_ = Stage::Filling;
  int gamesFinished_ = 0;
  std::vector<int> preset_;
  Clock clock_;
  Clock refereeClock_;
  double deadline_ = 0;
  double lastVisited_ = 0;
  std::unique_ptr<Referee> referee_;
};

}  // namespace cardhall::sandbox
