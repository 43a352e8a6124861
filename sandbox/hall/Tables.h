// The bet levels, the channels that group them, and the rooms that are open: how a player gets a seat.
#pragma once

#include "engine/storage/Json.h"
#include "sandbox/hall/Session.h"
#include "sandbox/room/Room.h"

namespace cardhall::sandbox {

// How the table of the next quick join, or the next table that a player creates, is to be.
struct TablePlan {
  int seat = 0;
  // By default, as many as fill the table.
  std::optional<int> bots;
  std::optional<int> mode;
  // For the first game; see Room::presetDeal().
  std::vector<int> deal;
  // The bots have been playing for this long, so the player arrives as a watcher.
  std::optional<double> runningFor;
};

class Tables {
 public:
  static constexpr Gold kBets[] = {1'000, 2'000, 5'000, 10'000, 20'000, 50'000, 100'000, 200'000, 500'000};
  static constexpr int kChannelCount = 4;

  explicit Tables(Dice dice) : dice_(dice) {}

  // The two members of the game configuration that describe the channels.
  static Json::Members channelConfig();
  // The bet levels, and which of them this much gold allows.
  static Json betConfig(const Game& game, Gold gold);

  void advance(double seconds);
  Room* roomOf(int userId) const;
  void planNext(TablePlan plan) { plan_ = std::move(plan); }

  // Each answers the client. The session is logged in, and not at a table.
  void quickJoin(Session& session, const Game& game, int level);
  void create(Session& session, const Game& game, MessageBuffer& in);
  void join(Session& session, const Game& game, int tableId);
  void list(Session& session, const Game& game);

 private:
  Room& open(const Game& game, TableSettings settings);
  void openFor(Session& session, const Game& game, TableSettings settings);
  void seat(Session& session, Room& room, int preferredSeat = 0);
  std::vector<Room*> roomsAt(const Game& game, int level) const;

  Dice dice_;
  std::vector<std::unique_ptr<Room>> rooms_;
  int nextId_ = 1;
  std::optional<TablePlan> plan_;
};

}  // namespace cardhall::sandbox
