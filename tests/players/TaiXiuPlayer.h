// Plays Tai Xiu on its board by taps, as a person would: opens it, picks a side, taps chips, confirms, and watches
// the dice.
#pragma once

#include "games/xocdia_taixiu/taixiu/view/TX_GameView.h"
#include "tests/support/AppDriver.h"

namespace cardhall::sandbox {
class TaiXiu;
}

namespace cardhall::test {

class TaiXiuPlayer {
 public:
  static constexpr char kOkButton[] = "contentTaiXiu/bt_dongy.png";
  static constexpr char kOtherNumber[] = "contentTaiXiu/bt_sokhac.png";
  static constexpr char kSumPlate[] = "contentTaiXiu/bg_diem.png";
  static constexpr char kCloseButton[] = "profile/icon_close.png";
  // Long enough to open the pad and bet before the server closes its bets.
  static constexpr int kSecondsToBet = 12;

  explicit TaiXiuPlayer(AppDriver& app) : app_(app) {}

  // From a screen that shows the floating button, to the end of a roll with a bet on it. Opens the board if needed,
  // and leaves it open.
  static bool playOneRoll(AppDriver& app);

  sandbox::TaiXiu& game() const;
  // Null while the board is closed.
  Ref<TX_GameView> board() const { return app_.find<TX_GameView>(); }
  // The gold in the header of the lobby's screens; -1 when there is none.
  Gold headerGold() const;

  // By the floating button, until the board has loaded.
  [[nodiscard]] bool openBoard();
  void closeBoard() { app_.tapPicture(kCloseButton); }
  // Until bets open with time enough to place one.
  [[nodiscard]] bool waitForBets(float limit = 60);
  // Taps the side's box and the chips with those captions ("10K"); confirms unless told not to.
  void bet(TaiXiuSide side, const std::vector<std::string_view>& chips, bool confirms = true);
  // Until the dice have rolled and come to rest.
  [[nodiscard]] bool waitForDice(float limit = 60);

 private:
  AppDriver& app_;
};

}  // namespace cardhall::test
