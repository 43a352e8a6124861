/*
 * Builds the widgets that tables have in common and keeps one seat per chair, rebuilt from the
 * controller's seating whenever that chair is reloaded. Taps lead to requests of the controller,
 * but a leave during a game only sets a flag, which leaveIfAsked() acts on later. A request that
 * goes out once gets a timer here, after which the player may ask again.
 */
#include "games/table/GameView.h"

#include <fmt/core.h>

#include "engine/render/Sprite.h"
#include "games/table/TableSlot.h"
#include "ui/dialogs/MessageTipUtil.h"
#include "ui/table/CountDownEffect.h"
#include "ui/table/StartButton.h"
#include "ui/table/TableInfoView.h"

namespace cardhall {
namespace {

constexpr int kToleratedSilence = 20;
// A server answers a request at once; one that has said nothing for this long will not, and may be asked again.
constexpr float kUnansweredRequest = 5;

// Far below the other layers, so that whatever a game adds lies over the felt.
constexpr int kBackgroundZ = -1000;
constexpr int kStartButtonZ = 100;

}  // namespace

// Nothing here may call getController(): it is pure virtual, and the derived view that holds the
// controller is not built yet.
GameView::GameView(const TableLook& look) : countdown_(CountDownEffect::create()), look_(look) {
  addAt(Sprite::create(art::kTableBackground), anchor::kCenter, getCenter(), kBackgroundZ);

  startButton_ = addAt(StartButton::create(), anchor::kBottomLeft, {0, getHeight() / 2}, kStartButtonZ);
  startButton_->setTouchFunc(guarded(this, &GameView::onStartButtonClick));
  startButton_->setSilent(look.isSilent);

  topBar_ = addChild(TableInfoView::create(look.hasChat), zorder::kTopBar);
  topBar_->setQuitCallback(guarded(this, &GameView::onQuitButtonClick));
  setBackKeyEnabled(true);

  if (look.hasMiniGame) TableSlot::getInstance().miniGameHostCreated.emit(*this);
}

void GameView::setTableInfo(Gold bet, int tableNumber) { topBar_->setValue(bet, tableNumber); }

void GameView::reloadSeat(int chair) {
  const Seating& seating = getSeating();
  if (!seating.validChair(chair)) return;
  // The constructor can't ask for the chair count, so the list gets its size at the first reload.
  // Until then getSeat() finds no seat.
  seats_.resize(seating.getChairCount());
  if (const auto old = std::exchange(seats_[chair], nullptr)) old->removeFromParent();
  // The chat was given the old seat's profile, so it has to let go of it even when no new seat
  // follows.
  setChatSeat(chair, nullptr);
  if (!seating.hasPlayer(chair) || seating.getStatus(chair) == SeatStatus::Empty) return;

  const auto seat = addChild(createSeat(seating.getPlayer(chair), seating.getPosition(chair)));
  seats_[chair] = seat;
  setChatSeat(chair, &seat->getProfile());
  seat->getProfile().setRoomOwner(chair == seating.getOwnerChair());
  if (seating.getStatus(chair) == SeatStatus::Watching) seat->setViewer(true);
}

void GameView::reloadOwner() {
  // Each seat is told, not just the new owner's, so the former owner loses the mark in the same
  // pass.
  for (const auto& seat : getSeats()) seat->getProfile().setRoomOwner(seat->getChair() == getSeating().getOwnerChair());
}

void GameView::showChat(int chair, const std::string& text) {
  sendMessageToUser(chair, getSeating().getPosition(chair), text, look_.bubbleStyles);
}

void GameView::enableChat(bool isEnabled) { topBar_->setChatEnabled(isEnabled); }

void GameView::enableStartButton(bool isEnabled) {
  if (isEnabled) {
    startButton_->enable();
  } else {
    startButton_->disable();
  }
}

void GameView::startCountdown(int seconds) { countdown_->start(seconds, *this); }

void GameView::stopCountdown() { countdown_->stop(); }

void GameView::onQuitButtonClick() {
  if (!getController().isPlaying()) return askToLeave();
  // Each tap during a game flips the wish, and no packet goes out yet: the first tap asks, the
  // second withdraws.
  isLeavingAfterGame_ = !isLeavingAfterGame_;
  if (look_.marksRegisteredLeave) topBar_->showLeaveRegistered(isLeavingAfterGame_);
  showTip(isLeavingAfterGame_ ? look_.leaveTips.asked : look_.leaveTips.withdrawn);
}

void GameView::leaveIfAsked() {
  // The flag is cleared as it is read, so one wish leads to one leave and does not carry over into
  // the next game.
  if (!std::exchange(isLeavingAfterGame_, false)) return;
  if (look_.marksRegisteredLeave) topBar_->showLeaveRegistered(false);
  askToLeave();
}

void GameView::askToLeave() {
  // A second tap while the leave is awaited gets false and starts no timer.
  if (getController().requestLeave()) forgetUnanswered(TableCommand::UserExitRoom);
}

void GameView::askToStart() {
  if (getController().requestStartOnce()) {
    forgetUnanswered(TableCommand::StartGame, [this] { getController().updateStartButton(); });
  }
}

void GameView::forgetUnanswered(CommandId command, Callback onLapse) {
  // The command's number is part of the name, which keeps the timers of a leave and a start apart.
  scheduleOnce(fmt::format("unanswered {}", command.value), kUnansweredRequest,
               [this, command, onLapse = std::move(onLapse)] {
                 // The note has to go before `onLapse` runs: askToStart() updates the start button
                 // there, and mayAskToStart() says no for as long as the start is awaited.
                 getController().forgetRequest(command);
                 if (onLapse) onLapse();
               });
}

int GameView::getWaitTime() const { return kToleratedSilence; }

void GameView::onEnterTransitionDidFinish() { DisconnectDetector::getInstance().setDelegate(this); }

// Otherwise the detector would still have this view as its delegate after the table has left the
// screen.
void GameView::onExit() { DisconnectDetector::getInstance().removeDelegate(); }

}  // namespace cardhall
