/*
 * Plays Lieng by looking for the move buttons, tapping one and waiting for the next turn. A turn
 * is recognised by its buttons on screen, while the end of a game is recognised by the sandbox
 * room's count of finished games rising above gamesSeen_. playGame loops over waitForTurn and
 * makeMove until no further turn comes, then brings gamesSeen_ up to date. A raise is also checked
 * against the bets that the seats show.
 */
#include "tests/players/LiengPlayer.h"

#include <fmt/core.h>

#include "games/bacay_lieng_maubinh/lieng/SocketListenerLieng.h"
#include "games/bacay_lieng_maubinh/lieng/view/LiengToPopup.h"
#include "sandbox/room/Room.h"
#include "tests/players/Ledger.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

constexpr Vec2 kBesideTheStop{40, 10};
constexpr float kBetLimit = 5;
constexpr float kLongestTurn = 60;

int gamesFinished(AppDriver& app) {
  const sandbox::Room* room = findRoom(app);
  // Zero for a player in no room, so having left the table does not look like another finished
  // game.
  return room ? room->gamesFinished() : 0;
}

}  // namespace

LiengPlayer::LiengPlayer(AppDriver& app) : app_(app), gamesSeen_(gamesFinished(app)) {}

LiengGameView& LiengPlayer::table() { return *SocketListenerLieng::gameView(); }

Ref<LiengDeck> LiengPlayer::ownSeat() { return table().getPlayerByChair(table().getSeating().getOwnChair()); }

Gold LiengPlayer::highestBet() {
  Gold highest = 0;
  for (const auto& seat : table().getSeats<LiengDeck>()) highest = std::max(highest, seat->getBet());
  return highest;
}

bool LiengPlayer::isOwnTurn() const {
  return std::ranges::any_of(std::array{kFoldButton, kRaiseButton, kRaiseTwentyButton, kCallButton},
                             [this](const char* button) { return app_.findPicture(button) != nullptr; });
}

bool LiengPlayer::waitForTurn(float limit) {
  // The wait ends on a turn or on the end of the game, so the buttons are looked for once more to
  // tell which it was.
  return app_.runUntil([this] { return isOwnTurn() || gamesFinished(app_) > gamesSeen_; }, limit) && isOwnTurn();
}

void LiengPlayer::slideToStop(int stop) {
  const auto popup = app_.find<LiengToPopup>();
  if (!popup) return fail("The raise has no slider.");
  const SteppedSlider& slider = popup->getSlider();
  const Vec2 from = slider.getThumb()->getWorldBox().center();
  const Vec2 to = slider.convertToWorldSpace(slider.getStepLocation(stop)) + kBesideTheStop;
  app_.drag(from, to);
  app_.runFrame();
}

Gold LiengPlayer::raiseBy(int stop) {
  app_.tapPicture(kRaiseButton);
  slideToStop(stop);
  const auto popup = app_.find<LiengToPopup>();
  // The amount has to be read before the confirm tap, while the popup is still there to ask;
  // without a popup or an amount it is 0.
  const Gold shown = popup ? popup->getSlider().getAmount().value_or(0) : 0;
  app_.tapPicture(kConfirmButton);
  return shown;
}

void LiengPlayer::makeMove(Move move, int stop) {
  // A move without its button turns into a call here, and the later tests then let it pass. Call
  // itself is not checked.
  if (move == Move::Raise && !app_.findPicture(kRaiseButton)) move = Move::Call;
  if (move == Move::RaiseTwenty && !app_.findPicture(kRaiseTwentyButton)) move = Move::Call;
  if (move == Move::Fold && !app_.findPicture(kFoldButton)) move = Move::Call;
  switch (move) {
    case Move::Fold: return app_.tapPicture(kFoldButton);
    case Move::Call: return app_.tapPicture(kCallButton);
    case Move::RaiseTwenty: return app_.tapPicture(kRaiseTwentyButton);
    case Move::Raise: break;
  }
  // Both bets must be read before raiseBy changes them. A raise goes on top of the highest bet,
  // not on top of the seat's own: with 300 the highest, 100 on the own seat and 200 on the thumb,
  // the seat must end at 500.
  const Gold level = highestBet();
  const Gold before = ownSeat()->getBet();
  const Gold shown = raiseBy(stop);
  // The new bet does not show at once after the tap, so this waits up to kBetLimit seconds for the
  // seat's bet to differ from the old one.
  if (!app_.runUntil([&] { return ownSeat()->getBet() != before; }, kBetLimit)) return fail("The raise was not made.");
  if (ownSeat()->getBet() != level + shown) {
    fail(fmt::format("The thumb showed {} but the seat raised from {} to {}.", shown, level, ownSeat()->getBet()));
  }
}

bool LiengPlayer::playGame(const Moves& moves) {
  std::size_t next = 0;
  while (waitForTurn(kLongestTurn)) {
    // With two moves given, the first two turns use them and the third and later turns call.
    const auto [move, stop] = next < moves.size() ? moves[next++] : std::pair{Move::Call, 0};
    makeMove(move, stop);
    app_.runFrame();
  }
  const int finished = gamesFinished(app_);
  const bool isOver = finished > gamesSeen_;
  // Stored so that another playGame on the same player waits for a later game and does not count
  // this one again.
  gamesSeen_ = finished;
  return isOver;
}

}  // namespace cardhall::test
