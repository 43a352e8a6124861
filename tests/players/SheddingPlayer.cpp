/*
 * Plays the shedding games by glancing at the table at short intervals and making whatever move
 * the buttons on show allow. The sandbox's own bot chooses the cards, and select makes the hand's
 * selection match its choice before the throw. The end of a round is read from the messages that
 * the sandbox has on record, not from the screen. playOneGame compares the gold at that moment,
 * then waits for the room to count the game as finished.
 */
#include "tests/players/SheddingPlayer.h"

#include "games/tienlen_sam/shedding/SheddingListener.h"
#include "games/tienlen_sam/shedding/view/SheddingHand.h"
#include "games/tienlen_sam/shedding/view/SheddingThrowsCard.h"
#include "sandbox/Sandbox.h"
#include "sandbox/games/SheddingBot.h"
#include "sandbox/room/Room.h"
#include "tests/players/Ledger.h"

namespace cardhall::test::shedding {
namespace {

constexpr float kGlanceSeconds = 0.4F;
constexpr float kLongestGame = 600;

}  // namespace

SheddingView& table() { return *SheddingListener::gameView(); }

Vec2 pointOn(Card card) {
  for (const auto& sprite : table().getOwnHand()->getSprites()) {
    if (sprite->getCard() == card) return sprite->convertToWorldSpace({30, sprite->getHeight() / 2});
  }
  return {};
}

void select(Driver& driver, SheddingCards::View cards) {
  const auto hand = table().getOwnHand();
  for (const Card card : cards) {
    // The selection is asked again for each card, since an earlier tap may have selected this one
    // as well; a second tap would take it back.
    if (!SheddingCards::checkIn(card, hand->getSelection())) driver.tap(pointOn(card));
  }
  // Works on a copy, because each tap changes the selection being walked. It runs after the first
  // loop so that cards added by the assistance are there to be removed.
  for (const Card card : SheddingCards::List(hand->getSelection())) {
    if (!SheddingCards::checkIn(card, cards)) driver.tap(pointOn(card));
  }
}

void throwCards(Driver& driver, SheddingCards::View cards) {
  select(driver, cards);
  driver.tapPicture(kThrowButton);
}

void makeMove(Driver& driver) {
  if (driver.findPicture(kDeclineButton)) return driver.tapPicture(kDeclineButton);
  if (!driver.findPicture(kThrowButton)) return;

  const auto hand = table().getOwnHand();
  // An empty play means that the bot would pass, which picks the pass button below.
  const auto play =
      sandbox::chooseSheddingPlay(table().getVariant().logic(), table().getPile().getLastPlay(), hand->getCards());
  if (!play.empty()) select(driver, play);
  // The buttons outlast the turn while the table pauses, and may have gone by now.
  if (const auto button = driver.findPicture(play.empty() ? kPassButton : kThrowButton)) driver.tap(button);
}

bool playToResult(AppDriver& app) {
  // The client answers each result with this.
  const auto countResults = [&] { return app.sandbox().payloads(static_cast<int>(TableCommand::KeepConnect)).size(); };
  // Results are told by a rise in this count, so those of earlier games do not matter.
  const auto before = countResults();
  for (float waited = 0; waited < kLongestGame && app.isAtTable(); waited += kGlanceSeconds) {
    app.run(kGlanceSeconds);
    if (countResults() > before) return true;
    // Asked again because the table may have closed during the run, and makeMove reads the open
    // table.
    if (app.isAtTable()) makeMove(app);
  }
  return false;
}

bool playOneGame(AppDriver& app) {
  if (!playToResult(app) || !isGoldAsInLedger(app)) return false;
  // The room is not null here: isGoldAsInLedger is true only when there is one. Later the player
  // may lose the room, so the wait below tests for that and takes it as the end.
  const int finished = findRoom(app)->gamesFinished();
  return app.runUntil([&] { return !findRoom(app) || findRoom(app)->gamesFinished() > finished; });
}

}  // namespace cardhall::test::shedding
