// Plays Xoc Dia by taps, as a person would: picks a chip, bets on doors, deals, sells.
#pragma once

#include "games/xocdia_taixiu/xocdia/view/XocDiaGameView.h"
#include "tests/support/AppDriver.h"

namespace cardhall {
class XocDiaSlotItem;
}

namespace cardhall::test {

class XocDiaPlayer {
 public:
  static constexpr char kRegisterButton[] = "button_dklamcai.png";
  static constexpr char kGiveUpButton[] = "button_huycai.png";
  static constexpr char kReBetButton[] = "button_datlai.png";
  static constexpr char kSellButton[] = "button_bancua.png";
  static constexpr char kCoverAllButton[] = "button_caican.png";
  static constexpr char kSellEvenButton[] = "button_banchan.png";

  explicit XocDiaPlayer(Driver& driver) : driver_(driver) {}

  // A table must be open for all that follows.
  static XocDiaGameView& table();
  static XocDiaController& controller() { return table().getController(); }
  // The doors as they are on screen.
  XocDiaSlotItem& door(XocDiaDoor door) const;
  // The red and the black faces that the coins in the bowl show.
  std::pair<int, int> facesInBowl() const;

  // From any moment at a table to the time when this player may bet.
  [[nodiscard]] bool waitToBet(float limit = 60);
  // Until the selling phase, for the dealer.
  [[nodiscard]] bool waitToSell(float limit = 60);
  // Until the game is over and its gold has been paid.
  [[nodiscard]] bool waitForEnd(float limit = 60);
  void pickChip(int index);
  // Taps the door, and waits for the chip to land.
  void bet(XocDiaDoor door);
  // For the dealer, in the selling phase.
  void sell(XocDiaDoor door);
  // Bets a little on even and on odd, to the end of the game.
  static bool playOneGame(AppDriver& app);
  // Asks for the dealer's place and, once it is the player's, deals: sells the first small door that has bets, and
  // covers the rest. To the end of the game.
  static bool dealOneGame(AppDriver& app);

 private:
  Driver& driver_;
};

}  // namespace cardhall::test
