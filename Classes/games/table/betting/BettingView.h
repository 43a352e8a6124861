// The part of the table that Ba Cay, Lieng, Mau Binh and Xoc Dia show alike: what the table is waiting for.
#pragma once

#include <optional>

#include "games/table/GameView.h"
#include "games/table/betting/BettingController.h"

namespace cardhall {

class Sprite;

class BettingView : public GameView {
 public:
  explicit BettingView(BubbleStyles bubbleStyles);

  BettingController& getController() override = 0;

  virtual void updateBtnStart() { enableStartButton(getController().canStart()); }
  // Shows the status picture of the game's state.
  virtual void resetTableStt() { showStt(getController().getGameState()); }
  // Shows that status picture, or none, and puts the countdown where it goes with it.
  virtual void showStt(std::optional<GameState> state);
  virtual void autoStartGame(int seconds);
  // Clears the table after a game.
  virtual void endGame() = 0;
  // Shows a chair as done with its part of the game, or not; some tables show nothing of it.
  virtual void setReady(int /*chair*/, bool /*isReady*/) {}

 protected:
  // The two places of the countdown.
  void placeCountdownBelowStatus();
  void placeCountdownBesideStatus();

  Ref<Sprite> status_;
};

}  // namespace cardhall
