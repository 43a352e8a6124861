/*
 * Plays one Ba Cay game through the screen: a step waits for a picture to appear, taps or drags
 * what it finds, then lets the app run a moment so the effect can show. playOneGame chains the
 * steps in the order of the game, from the bet through the side bets to the reveal, and answers
 * false as soon as a wait runs out. The waits ask the live view and its controller, so they check
 * that a table is there before they look into it.
 */
#include "tests/players/BaCayPlayer.h"

#include "games/bacay_lieng_maubinh/bacay/SocketListenerBaCay.h"
#include "games/table/SteppedSlider.h"

namespace cardhall::test {
namespace {

constexpr float kSettleSeconds = 0.5F;

}  // namespace

bool BaCayPlayer::playOneGame(AppDriver& app, const Habits& habits) {
  BaCayPlayer player(app);
  if (!player.waitToBet()) return false;
  // For the dealer waitToBet returns on the pot button and not on the ruler, so there is no bet to
  // confirm.
  if (!isDealer()) player.bet(habits.betStep);
  if (habits.joinsPot) player.joinPot();
  if (habits.takesSideBets) player.takeSideBets();
  if (!player.waitToPeek()) return false;
  player.reveal();
  return player.waitForEnd();
}

BaCayGameView& BaCayPlayer::table() { return *SocketListenerBaCay::gameView(); }

bool BaCayPlayer::waitToBet(float limit) {
  return driver_.runUntil(
      [&] {
        // The null test must come first, because table() dereferences the same pointer.
        if (!SocketListenerBaCay::gameView() || !table().getController().isPlaying()) return false;
        if (isDealer()) return driver_.findPicture(kPotButton) != nullptr;
        // A table rebuilt after a lost connection shows the ruler a moment before the room's settings fill it.
        const auto slider = driver_.find<SteppedSlider>();
        return driver_.findPicture(kConfirmButton) && slider && slider->getAmount();
      },
      limit);
}

void BaCayPlayer::bet(int step) {
  const auto slider = driver_.find<SteppedSlider>();
  if (step > 0 && slider) {
    const Vec2 from = slider->getThumb()->getWorldBox().center();
    const Vec2 to = slider->convertToWorldSpace(slider->getStepLocation(step));
    // Only the height changes: the drag keeps the thumb's own x and goes straight up or down the
    // ruler.
    driver_.drag(from, {from.x, to.y});
  }
  driver_.tapPicture(kConfirmButton);
  driver_.run(kSettleSeconds);
}

void BaCayPlayer::joinPot() {
  if (driver_.findPicture(kPotButton)) driver_.tapPicture(kPotButton);
  driver_.run(kSettleSeconds);
}

void BaCayPlayer::takeSideBets() {
  if (driver_.findPicture(kSideBetButton)) {
    // With the levels already on show this tap is left out, and the loop goes straight to them.
    if (!driver_.findPicture(kLevelButton)) driver_.tapPicture(kSideBetButton);
    for (const auto& button : driver_.findPictures(kLevelButton)) {
      driver_.tap(button);
      driver_.run(0.1F);
    }
  }
  // The buttons are collected once; offers that arrive after this are left to waitToPeek.
  for (const auto& button : driver_.findPictures(kAcceptButton)) driver_.tap(button);
  driver_.run(kSettleSeconds);
}

bool BaCayPlayer::waitToPeek(float limit) {
  return driver_.runUntil(
      [&] {
        // Offers that come late are taken while waiting.
        if (driver_.findPicture(kAcceptButton)) driver_.tapPicture(kAcceptButton);
        return driver_.findPicture(kRevealButton) != nullptr;
      },
      limit);
}

void BaCayPlayer::reveal() {
  driver_.tapPicture(kRevealButton);
  driver_.run(kSettleSeconds);
}

bool BaCayPlayer::waitForEnd(float limit) {
  // Leaving the table counts as the end too, and is tested first so that table() is not asked for
  // a view that has gone.
  return driver_.runUntil([&] { return !driver_.isAtTable() || !table().getController().isPlaying(); }, limit);
}

}  // namespace cardhall::test
