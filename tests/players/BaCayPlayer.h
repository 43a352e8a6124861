// Plays Ba Cay by taps and drags, as a sensible person would.
#pragma once

#include "games/bacay_lieng_maubinh/bacay/view/BaCayGameView.h"
#include "tests/support/AppDriver.h"

namespace cardhall::test {

class BaCayPlayer {
 public:
  static constexpr char kConfirmButton[] = "button_xacnhan.png";
  static constexpr char kPotButton[] = "btn_ga2.png";
  static constexpr char kSideBetButton[] = "button_danhbien.png";
  static constexpr char kLevelButton[] = "btnBienNormal.png";
  static constexpr char kAcceptButton[] = "button_ok.png";
  static constexpr char kRevealButton[] = "button_latbai.png";

  // What the player does in a game, beside betting.
  struct Habits {
    // On the ruler, counted from the smallest bet.
    int betStep = 0;
    bool joinsPot = true;
    // Offers one at the first level to every other punter, and accepts every offer.
    bool takesSideBets = true;
  };

  explicit BaCayPlayer(ClientDriver& driver) : driver_(driver) {}

  // From any moment at a table to the end of the next game that the player is dealt into.
  static bool playOneGame(AppDriver& app, const Habits& habits);
  static bool playOneGame(AppDriver& app) { return playOneGame(app, {}); }

  // A table must be open for all that follows.
  static BaCayGameView& table();
  static bool isDealer() { return table().getController().isDealer(); }
  // Until the ruler shows or, for the dealer, the pot button.
  [[nodiscard]] bool waitToBet(float limit = 60);
  // Drags the ruler's thumb to that step, and confirms.
  void bet(int step);
  void joinPot();
  void takeSideBets();
  [[nodiscard]] bool waitToPeek(float limit = 30);
  void reveal();
  [[nodiscard]] bool waitForEnd(float limit = 40);

 private:
  ClientDriver& driver_;
};

}  // namespace cardhall::test
