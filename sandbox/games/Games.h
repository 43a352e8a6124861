// The games that the sandbox offers. Each is one referee in this folder and one row in Games.cpp.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall::sandbox {

class Hall;
class MiniGame;
class Referee;
class Room;

// The games differ in how they spell the notices of a table: who left, who owns it, when it starts.
enum class Dialect {
  Common,
  // The countdown also names the seat that may start at once.
  Lieng,
  // Tien Len and Sam, which are also given the seats afresh after every game.
  Shedding,
};

struct Game {
  Gold goldNeeded(Gold bet) const { return bet * betsNeeded; }
  int modeAt(int level) const { return modes[level % modes.size()]; }

  std::string id;
  Dialect dialect = Dialect::Common;
  int seats = 4;
  // A player needs this many bets to sit down, and to stay for another game.
  int betsNeeded = 5;
  // The house's share of winnings that a table announces. Taking it is up to the referee.
  int feePercent = 0;
  int countdownSeconds = 5;
  // The table modes, which the bet levels take in turn.
  std::vector<int> modes = {0};
  // A game without one has a lobby, and no tables.
  std::function<std::unique_ptr<Referee>(Room&)> makeReferee;
};

struct Catalogue {
  std::vector<Game> games;
  std::function<std::unique_ptr<MiniGame>(Hall&)> makeMiniGame;
};

Catalogue standardCatalogue();

std::unique_ptr<Referee> makeTienLenReferee(Room& room);
std::unique_ptr<Referee> makeSamReferee(Room& room);
std::unique_ptr<Referee> makeBaCayReferee(Room& room);
std::unique_ptr<Referee> makeLiengReferee(Room& room);
std::unique_ptr<Referee> makeMauBinhReferee(Room& room);
std::unique_ptr<Referee> makeXocDiaReferee(Room& room);
std::unique_ptr<MiniGame> makeTaiXiu(Hall& hall);

}  // namespace cardhall::sandbox
