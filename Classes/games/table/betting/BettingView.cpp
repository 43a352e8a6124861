/*
 * Shows the table's status picture, with a countdown below or beside it. showStt picks the picture
 * and the countdown's place together, and autoStartGame refreshes the button and the status before
 * the countdown starts.
 */
#include "games/table/betting/BettingView.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "ui/table/CountDownEffect.h"

namespace cardhall {

namespace art {
constexpr char kTableStatus[] = "contentUI/common/ulti/game_stt_0{}.png";
}

namespace {

constexpr LeaveTips kLeaveTips{.asked = "c_m1036", .withdrawn = "c_m1035"};
constexpr int kStatusZ = 1;

}  // namespace

BettingView::BettingView(BubbleStyles bubbleStyles) : GameView({kLeaveTips, bubbleStyles}) {
  status_ = addAt(Sprite::create(), anchor::kCenter, {getWidth() / 2, getHeight() * 2 / 3 + 30}, kStatusZ);
  countdown_->setScale(0.9F);
  placeCountdownBelowStatus();
}

void BettingView::showStt(std::optional<GameState> state) {
  status_->setVisible(state.has_value());
  if (state) {
    // The enum's value is the picture's number: Playing is 2 and loads game_stt_02.png, so
    // reordering GameState would change the pictures.
    status_->setPicture(fmt::format(art::kTableStatus, static_cast<int>(*state)));
    status_->setScale(state == GameState::Starting || state == GameState::Playing ? 1 : 0.7F);
  }
  // Its usual place is taken by the start button.
  if (state == GameState::Starting && getController().canStart()) {
    placeCountdownBesideStatus();
  } else {
    placeCountdownBelowStatus();
  }
}

void BettingView::autoStartGame(int seconds) {
  updateBtnStart();
  resetTableStt();
  startCountdown(seconds);
  for (const auto& seat : getSeats()) seat->setViewer(false);
}

void BettingView::placeCountdownBelowStatus() {
  countdown_->place(anchor::kBottomLeft, {getWidth() / 2, getHeight() * 2 / 3 - 50});
}

// Measures the status picture, which must therefore be set first. At a width of 200 the countdown
// begins 140 to the right of the picture's position.
void BettingView::placeCountdownBesideStatus() {
  // Level with the words, after them.
  countdown_->place(anchor::kLeft, status_->getPosition() + Vec2{status_->getWidth() / 2 + 40, 0});
}

}  // namespace cardhall
