// Plays Mau Binh by taps and drags, as a sensible person would.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/view/BinhGameView.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {

class MauBinhPlayer {
 public:
  static constexpr char kReadyButton[] = "mb_btn_xepxong.png";
  static constexpr char kUnreadyButton[] = "mb_btn_xeplai.png";
  static constexpr char kSwapButton[] = "btnSwap.png";

  explicit MauBinhPlayer(Driver& driver) : driver_(driver) {}

  // From any moment at a table, to the end of the next game in which the player has cards to arrange.
  static bool playOneGame(AppDriver& app);

  // A table must be open for all that follows.
  static BinhGameView& table();
  // As the eye reads them: from the top row down, and from left to right.
  static std::vector<Card> cardsOnScreen(int chair);
  static std::vector<Card> ownCards();
  // On the uncovered part of a card that is being arranged.
  static Vec2 pointOn(int position);

  [[nodiscard]] bool waitToArrange(float limit = 120);
  void swapByDrag(int from, int to);
  void swapByTaps(int first, int second);
  // By drags and taps in turn.
  void arrange(const std::vector<Card>& wanted);
  void arrangeWell();

 private:
  Driver& driver_;
};

}  // namespace cardhall::test
