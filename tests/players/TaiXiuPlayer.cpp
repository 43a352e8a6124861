/*
 * Bets on one roll of Tai Xiu through its board and watches the dice fall. The screen is worked by
 * taps, while the sandbox's game supplies what the screen does not tell exactly: the phase, the
 * seconds left and the roll's id. playOneRoll opens the board if it is closed, waits for a betting
 * phase with enough time, bets, and waits for the dice.
 */
#include "tests/players/TaiXiuPlayer.h"

#include "games/xocdia_taixiu/taixiu/MiniGameButton.h"
#include "lobby/profile/RoomProfile.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/TaiXiu.h"

namespace cardhall::test {
namespace {

constexpr float kSettleSeconds = 0.5F;

}  // namespace

bool TaiXiuPlayer::playOneRoll(AppDriver& app) {
  TaiXiuPlayer player(app);
  if (!player.board() && !player.openBoard()) return false;
  if (!player.waitForBets()) return false;
  const int roll = player.game().rollId();
  // Both sides in turn, so that wins and losses both come.
  player.bet(roll % 2 == 0 ? TaiXiuSide::Tai : TaiXiuSide::Xiu, {"5K"});
  // The id must still be the one read before the bet; otherwise the dice belong to a later roll.
  return player.waitForDice() && player.game().rollId() == roll;
}

// The cast is unchecked, so the sandbox's mini game must exist and be Tai Xiu.
sandbox::TaiXiu& TaiXiuPlayer::game() const { return static_cast<sandbox::TaiXiu&>(*app_.sandbox().miniGame()); }

Gold TaiXiuPlayer::headerGold() const {
  for (const auto& header : app_.findAll<RoomProfile>()) {
    for (const auto& child : header->getChildren()) {
      // Only direct children of a header are searched, and the first number label found gives the
      // answer.
      if (const auto gold = std::dynamic_pointer_cast<NumberLabelUtil>(child)) return gold->getNumber();
    }
  }
  return -1;
}

bool TaiXiuPlayer::openBoard() {
  app_.tap(MiniGameButton::getInstace());
  return app_.waitFor("the board", [this] { return board() && !board()->isLoading(); });
}

bool TaiXiuPlayer::waitForBets(float limit) {
  const bool isOpen = app_.waitFor(
      "the bets to open",
      [this] {
        // Client and sandbox must both be in the betting phase, as either may change before the
        // other. The time left rules out a phase that is about to close.
        return TaiXiuVO::turnType == TaiXiuPhase::Betting && game().phase() == sandbox::TaiXiu::Phase::Betting &&
               game().secondsLeft() >= kSecondsToBet;
      },
      limit);
  // This pause comes out of the time just checked: of 12 seconds, about 11.5 remain for the bet.
  app_.run(kSettleSeconds);
  return isOpen;
}

void TaiXiuPlayer::bet(TaiXiuSide side, const std::vector<std::string_view>& chips, bool confirms) {
  app_.tap(board()->betBox(side));
  for (const std::string_view chip : chips) app_.tapText(chip);
  if (confirms) app_.tapPicture(kOkButton);
}

bool TaiXiuPlayer::waitForDice(float limit) {
  return app_.waitFor(
      "the dice", [this] { return app_.findPicture(kSumPlate) != nullptr; }, limit);
}

}  // namespace cardhall::test
