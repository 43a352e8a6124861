// The sandbox's Tai Xiu: one endless series of rolls for the whole hall, with bots betting beside the people, the same
// on every connection.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>

#include "sandbox/Dice.h"
#include "sandbox/hall/MiniGame.h"

namespace cardhall::sandbox {

class Hall;
struct Account;

class TaiXiu : public MiniGame {
 public:
  enum class Phase { Betting = 1, Result = 2, NewRoll = 3 };
  enum Side { kTai = 0, kXiu = 1, kNoSide = -1 };
  static constexpr int kSides = 2;
  // What the board and the history keep.
  static constexpr std::size_t kResultsKept = 20;
  static constexpr std::size_t kHistoryKept = 30;

  // One roll as it went for one player.
  struct Outcome {
    int rollId = 0;
    std::int64_t time = 0;
    std::array<int, 3> dice{};
    int side = kNoSide;
    Gold bet = 0;
    Gold refund = 0;
    Gold result = 0;
  };

  explicit TaiXiu(Hall& hall);

  void onRequest(Session& session, Request& request) override;
  void onClosed(Session& session) override;

  int rollId() const { return rollId_; }
  Phase phase() const { return phase_; }
  int secondsLeft() const;
  // The next roll comes out so, for a test.
  void planDice(std::array<int, 3> dice) { plannedDice_ = dice; }
  // Gold on each side, people's and bots'.
  std::array<Gold, kSides> totals() const;

 private:
  struct Bet {
    // None for a bot.
    std::shared_ptr<Account> account;
    int side = kTai;
    Gold amount = 0;
  };

  void startBetting();
  void settle();
  void botsBet();
  void bet(Session& session, Gold amount, int side);
  // What goes back of each bet once the larger side is cut to the smaller; the latest bets go back first.
  std::vector<Gold> refunds() const;

  // Pending while the boards are still to roll the dice of a roll just settled.
  Message gameInfo(const Session& session, bool isResultPending = false) const;
  Message overview() const;
  void sendToViewers(const std::function<Message(const Session&)>& message) const;

  Hall& hall_;
  Dice dice_;
  int rollId_ = 0;
  Phase phase_ = Phase::Betting;
  double phaseEnd_ = 0;
  std::array<int, 3> lastDice_{};
  std::optional<std::array<int, 3>> plannedDice_;
  std::deque<int> results_;
  std::vector<Bet> bets_;
  // The bots that have bet this roll, by side.
  std::array<int, kSides> botCounts_{};
  // The sessions whose board is open.
  std::vector<Session*> viewers_;
  std::map<int, std::deque<Outcome>> histories_;
};

}  // namespace cardhall::sandbox
