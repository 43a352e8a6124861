// Plays Lieng by taps and drags, as a sensible person would: calls, raises on the slider, or folds.
#pragma once

#include "games/bacay_lieng_maubinh/lieng/view/LiengGameView.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {

class LiengPlayer {
 public:
  static constexpr char kFoldButton[] = "skipbtn.png";
  static constexpr char kRaiseButton[] = "tobtn.png";
  static constexpr char kRaiseTwentyButton[] = "tox20.png";
  static constexpr char kCallButton[] = "followbtn.png";
  static constexpr char kConfirmButton[] = "confirmbtn.png";

  enum class Move { Fold, Call, Raise, RaiseTwenty };
  // A raise goes to that stop of the slider.
  using Moves = std::vector<std::pair<Move, int>>;

  explicit LiengPlayer(AppDriver& app);

  // From any moment at a table to the end of the next game, calling whatever comes.
  static bool playOneGame(AppDriver& app) { return LiengPlayer(app).playGame(); }

  // A table must be open for all that follows.
  static LiengGameView& table();
  static Ref<LiengDeck> ownSeat();
  // The largest bet on the table.
  static Gold highestBet();

  bool isOwnTurn() const;
  // False when the game is over first.
  [[nodiscard]] bool waitForTurn(float limit = 30);
  // The thumb to a stop, by a drag that ends a little beside it.
  void slideToStop(int stop);
  // Opens the slider, raises by that stop, and answers the amount that the thumb showed.
  Gold raiseBy(int stop);
  // A move that the buttons do not offer becomes a call. A raise fails the test unless the seat's bet rises by what
  // the thumb showed.
  void makeMove(Move move, int stop = 0);
  // To the end of the game, making `moves` in turn and calling once they run out. False when no end comes.
  [[nodiscard]] bool playGame(const Moves& moves = {});

 private:
  AppDriver& app_;
  // The games that the room had finished when this player last saw one end.
  int gamesSeen_ = 0;
};

}  // namespace cardhall::test
