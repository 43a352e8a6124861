// The game server: it logs connections in and passes their requests to the lobby, the tables and the mini game.
#pragma once

#include <optional>

#include "sandbox/hall/Lobby.h"
#include "sandbox/hall/MiniGame.h"
#include "sandbox/hall/Tables.h"

namespace cardhall::sandbox {

class Hall {
 public:
  Hall(const Options& options, Accounts& accounts, Cashier& cashier, const Calendar& calendar);

  // Accepts connections and serves the requests that have arrived.
  void poll();
  void advance(double seconds);

  // Those of the tables, and "MiniGame".
  std::vector<std::string> gameIds() const;
  int port(const std::string& gameId) const { return gateway_.port(gameId); }
  // The game in which the player has a seat; empty when there is none.
  std::string gameIdOf(int userId) const;
  bool isAtTable(const Session& session) const { return roomOf(session) != nullptr; }

  // The sessions that are logged in, at most one for each account.
  std::vector<Session*> online() const;
  // Tells the player's table (1020) of gold that was won or lost away from it.
  void announceGold(const Account& account) const;
  Clock& clock() { return clock_; }
  const Calendar& calendar() const { return calendar_; }
  Dice splitDice() { return dice_.split(); }

  Tables& tables() { return tables_; }
  MiniGame* miniGame() { return miniGame_.get(); }
  Gateway& gateway() { return gateway_; }
  // The latest connection, even after it has closed; none before the first.
  Session* newest() const { return newest_.get(); }
  int connectionCount() const { return connectionCount_; }

  // While silent, requests are read and dropped, and nothing is sent.
  void setSilent(bool isSilent);
  // The next connection to arrive ends once it has been sent this many packets.
  void cutNext(int afterPackets) { nextCut_ = afterPackets; }
  // Sees every request first, and drops it by answering false.
  std::function<bool(const Request&)> screen;

 private:
  void serve(Session& session, Request& request);
  void servePlayer(Session& session, Request& request);
  void login(Session& session, const std::string& token);
  void sendGameConfig(Session& session);
  void logOut(Session& session);
  const Game* gameOf(const Session& session) const;
  Room* roomOf(const Session& session) const;

  const Options& options_;
  Accounts& accounts_;
  const Calendar& calendar_;
  Dice dice_;
  Clock clock_;
  Gateway gateway_;
  std::vector<std::shared_ptr<Session>> sessions_;
  std::shared_ptr<Session> newest_;
  int connectionCount_ = 0;
  bool isSilent_ = false;
  std::optional<int> nextCut_;
  Tables tables_;
  Lobby lobby_;
  std::unique_ptr<MiniGame> miniGame_;
};

}  // namespace cardhall::sandbox
