// The life of a table that Ba Cay, Lieng, Mau Binh and Xoc Dia have in common: sitting down, counting down, playing.
#pragma once

#include "games/table/GameController.h"

namespace cardhall {

class BettingView;

// In the order of the status pictures.
enum class GameState {
  TooFewPlayers,
  Starting,
  Playing,
  Revealing,  // The player's part is done, but the game is not over.
  Ended,      // Also while the player watches a game.
};

struct BettingRules {
  int chairCount;
  // Whether one who sits down during the countdown is shown as a watcher too, not just one who comes later.
  bool watchesFromCountdown;
  bool hasOwnerMark;
};

// A game overrides a handler to add to it, and calls the one here.
class BettingController : public GameController {
 public:
  BettingController(BettingView& view, const BettingRules& rules);

  GameState getGameState() const { return state_; }
  // The house's share of winnings, 0..100.
  int getFeePercent() const { return feePercent_; }
  bool isViewer() const { return seating_.getOwnStatus() == SeatStatus::Watching; }
  bool isPlaying() const override;
  // A game is under way, whether or not the player plays it.
  bool isGameRunning() const { return isPlaying() || isGameOn_; }
  // Whether the start button is on offer: only to a player who has a chair, never in the middle of a game, not even
  // to an owner who watches it.
  bool canStart() const {
    return isSeated() && mayStart() && !isGameRunning() && seating_.countSeated() >= kLeastPlayers;
  }

  virtual void joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join);
  virtual void notiUserJoinRoom(const CmdReceiveNewUserJoin& join);
  virtual void userExitRoom(const CmdReceiveUserExitRoom& exit);
  virtual void updateRoomOwner(const CmdReceiveUpdateOwnerRoom& owner);
  virtual void updateAutoStart(const CmdReceiveUpdateAutoStart& countdown);
  virtual void endGame();
  // The chair is done with its part of the game, or takes that back. No command of Ba Cay or Xoc Dia leads here.
  void ready(int chair) { setReady(chair, true); }
  void unready(int chair) { setReady(chair, false); }

  // For trying a table out by hand; no control calls these. The first seats a stand-in in every empty chair and deals
  // everyone in.
  void testData();
  // The preset deal to ask for, which nothing advances.
  int getCheatGroupId();

 protected:
  static constexpr int kLeastPlayers = 2;

  // Whether it is for this player to start a game.
  virtual bool mayStart() const { return seating_.isOwner(); }
  bool isStartOffered() const override { return canStart(); }

  void setGameState(GameState state) { state_ = state; }
  // A snapshot's word on the table: its state, and whether a game is under way, even one that the player only watches.
  void resumeGameState(GameState state, bool isGameOn);
  // While the player plays, the player's own chair moves the game between its two playing states.
  void setReady(int chair, bool isReady);
  void setFeePercent(int percent);
  void setOwner(int chair);
  // A game begins for the flagged chairs, and for no others.
  void beginGame(const std::vector<bool>& playsByChair);
  // Made-up newcomers with random numbers, one for each chair but the player's.
  std::vector<CmdReceiveNewUserJoin> makeTryOutJoins() const;

 private:
  // Still in the own chair: not gone from it, nor going once the game is over.
  bool isSeated() const;

  BettingView& bettingView_;
  BettingRules rules_;
  GameState state_ = GameState::TooFewPlayers;
  // From a game's start to its end; for a watcher who sits down, from the moment a game is seen to be on.
  bool isGameOn_ = false;
  int feePercent_ = 0;
  int cheatGroup_ = 0;
};

}  // namespace cardhall
