#include "games/table/betting/BettingController.h"

#include <algorithm>

#include "core/media/SoundManager.h"
#include "games/table/betting/BettingView.h"

namespace cardhall {

BettingController::BettingController(BettingView& view, const BettingRules& rules)
    : GameController(view, rules.chairCount), bettingView_(view), rules_(rules) {}

bool BettingController::isPlaying() const {
  return !isViewer() && (state_ == GameState::Playing || state_ == GameState::Revealing);
}

void BettingController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  enterTable(join.bet, join.tableNumber);
  SoundManager::playerInRoom();
  setFeePercent(join.feePercent);
  seatEveryone(join.ownSeat, join.seatStatuses, join.players);
  const int owner = seating_.findUser(join.ownerUserId);
  setOwner(owner == kNoSeat ? join.ownerSeat : owner);

  if (seating_.countSeated() < kLeastPlayers) {
    state_ = GameState::TooFewPlayers;
  } else if (isViewer()) {
    state_ = GameState::Ended;
    requestViewInfo();
  } else {
    state_ = GameState::Starting;
  }
  bettingView_.resetTableStt();
}

void BettingController::notiUserJoinRoom(const CmdReceiveNewUserJoin& join) {
  const bool watches = state_ >= (rules_.watchesFromCountdown ? GameState::Starting : GameState::Playing);
  if (!seatPlayer(join.player, watches ? SeatStatus::Watching : SeatStatus::Seated)) return;
  bettingView_.updateBtnStart();
  if (state_ == GameState::TooFewPlayers) bettingView_.resetTableStt();
}

void BettingController::userExitRoom(const CmdReceiveUserExitRoom& exit) {
  if (!seating_.validChair(exit.seat)) return;
  vacateChair(exit.seat);
  SoundManager::playerOutRoom();
  bettingView_.updateBtnStart();
  if (seating_.countSeated() >= kLeastPlayers) return;

  bettingView_.stopCountdown();
  if (isPlaying()) return;
  state_ = GameState::TooFewPlayers;
  bettingView_.resetTableStt();
}

void BettingController::updateRoomOwner(const CmdReceiveUpdateOwnerRoom& owner) {
  setOwner(owner.seat);
  bettingView_.updateBtnStart();
}

void BettingController::updateAutoStart(const CmdReceiveUpdateAutoStart& countdown) {
  if (isPlaying() || seating_.countSeated() < kLeastPlayers) return;
  state_ = GameState::Starting;
  bettingView_.autoStartGame(countdown.seconds);
}

void BettingController::endGame() {
  state_ = GameState::Ended;
  vacateLeavers();
  bettingView_.endGame();
  bettingView_.updateBtnStart();
  bettingView_.resetTableStt();
  bettingView_.leaveIfAsked();
}

void BettingController::setFeePercent(int percent) { feePercent_ = std::clamp(percent, 0, 100); }

void BettingController::setOwner(int chair) {
  if (rules_.hasOwnerMark) setOwnerChair(chair);
}

void BettingController::beginGame(const std::vector<bool>& playsByChair) {
  state_ = GameState::Playing;
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    if (!seating_.hasPlayer(chair)) continue;
    if (entryFor(playsByChair, chair)) {
      seating_.setStatus(chair, SeatStatus::Playing);
      if (const auto seat = bettingView_.getSeat(chair)) seat->setViewer(false);
    } else if (seating_.getStatus(chair) == SeatStatus::Playing) {
      seating_.setStatus(chair, SeatStatus::Seated);
    }
  }
}

}  // namespace cardhall
