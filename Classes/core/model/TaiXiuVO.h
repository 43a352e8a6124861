// The state of the Tai Xiu dice game, kept whether or not its board is open.
#pragma once

#include <string>
#include <vector>

#include "com/security/network/Gold.h"

namespace cardhall {

// Three dice that sum to 11 or more are Tai ("big"); otherwise they are Xiu ("small").
enum class TaiXiuSide { None = -1, Tai = 0, Xiu = 1 };

enum class TaiXiuPhase { None = -1, Betting = 1, Result = 2, NewRoll = 3 };

// The running roll. Counts, totals and own bets have one entry for each side, if the server sent them well.
struct st_TX_GameInfo {
  static constexpr int kNoRoll = -1;

  // No roll, and nothing bet on either side.
  void init() { *this = {.counts = {0, 0}, .totals = {0, 0}, .ownBets = {0, 0}}; }
  // No roll; the results of the earlier ones stay.
  void clear() { *this = {.history = std::move(history)}; }

  int turnId = kNoRoll;
  std::vector<int> counts;
  std::vector<Gold> totals;
  std::vector<int> ownBets;
  // The winning sides of earlier rolls.
  std::vector<int> history;
  // What is left of the phase.
  int seconds = 0;
};

// What one finished roll meant for the player.
struct st_TX_ResultDetail {
  int turnId = st_TX_GameInfo::kNoRoll;
  std::string date;
  std::string time;
  std::vector<int> dice;
  // The side that the player bet on.
  TaiXiuSide side = TaiXiuSide::None;
  Gold bet = 0;
  // The part of the bet that came back when the server balanced the two sides.
  Gold refund = 0;
  // Positive when the player won.
  Gold result = 0;
};

struct TaiXiuVO {
  static inline TaiXiuPhase turnType = TaiXiuPhase::None;
  // The seconds that the phase had left when it was announced.
  static inline int timeBet = -1;
  static st_TX_GameInfo gameInfo;
  static inline st_TX_ResultDetail gameResult;
  static inline std::vector<st_TX_ResultDetail> history;

  static bool isTai(const std::vector<int>& dice);
  // Keeps only the result's date and time.
  static void resetResult();
  static void reset();

  // The lengths of the two phases in seconds, from the remote configuration; 0 when it has none.
  static int getBetTime();
  static int getResultTime();
};

}  // namespace cardhall
