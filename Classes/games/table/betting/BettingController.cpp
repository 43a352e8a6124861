/*
 * Keeps the state of a betting table in step with the server's commands and has the view redraw
 * it. A join picks the first state, departures and countdowns move it between TooFewPlayers and
 * Starting, beginGame enters play and endGame closes it. state_ follows the player's own part,
 * while isGameOn_ also covers a game that the player only watches. The start button depends on
 * both, so handlers change the state before they refresh the view.
 */
#include "games/table/betting/BettingController.h"

#include <algorithm>
#include <random>

#include <fmt/core.h>

#include "core/media/SoundManager.h"
#include "games/table/betting/BettingView.h"

namespace cardhall {
namespace {

constexpr int kCheatGroups = 32;

}  // namespace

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
  // The seat sent for the owner counts only when the owner's user id is found in no chair.
  setOwner(owner == kNoSeat ? join.ownerSeat : owner);
  // A watcher's state becomes Ended below, so this flag alone tells canStart that a game is still
  // on.
  isGameOn_ = isViewer() && !seating_.getChairs(SeatStatus::Playing).empty();

  // Tested before the watcher's case: at a table with too few players even a watcher asks for no
  // snapshot.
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
  // Relies on the order of GameState. Without watchesFromCountdown, a newcomer during Starting is
  // Seated, but one during Playing, Revealing or Ended is Watching.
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
  // A game in progress keeps its state however few remain; endGame moves it on.
  if (isPlaying()) return;
  state_ = GameState::TooFewPlayers;
  bettingView_.resetTableStt();
}

void BettingController::updateRoomOwner(const CmdReceiveUpdateOwnerRoom& owner) {
  setOwner(owner.seat);
  bettingView_.updateBtnStart();
}

void BettingController::updateAutoStart(const CmdReceiveUpdateAutoStart& countdown) {
  // A countdown that arrives during play must not pull the state back to Starting.
  if (isPlaying() || seating_.countSeated() < kLeastPlayers) return;
  state_ = GameState::Starting;
  bettingView_.autoStartGame(countdown.seconds);
}

void BettingController::endGame() {
  state_ = GameState::Ended;
  // Must be cleared before updateBtnStart below, as canStart refuses while a game counts as
  // running.
  isGameOn_ = false;
  settleRequests();
  vacateLeavers();
  bettingView_.endGame();
  bettingView_.updateBtnStart();
  bettingView_.resetTableStt();
  bettingView_.leaveIfAsked();
}

void BettingController::setReady(int chair, bool isReady) {
  // Outside play, the player's own chair changes only its look, so a late command cannot bring an
  // ended game back to Playing.
  if (isPlaying() && seating_.isOwn(chair)) state_ = isReady ? GameState::Revealing : GameState::Playing;
  bettingView_.setReady(chair, isReady);
}

void BettingController::setFeePercent(int percent) { feePercent_ = std::clamp(percent, 0, 100); }

void BettingController::setOwner(int chair) {
  if (rules_.hasOwnerMark) setOwnerChair(chair);
}

void BettingController::beginGame(const std::vector<bool>& playsByChair) {
  state_ = GameState::Playing;
  isGameOn_ = true;
  settleRequests();
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    if (!seating_.hasPlayer(chair)) continue;
    if (entryFor(playsByChair, chair)) {
      seating_.setStatus(chair, SeatStatus::Playing);
      if (const auto seat = bettingView_.getSeat(chair)) seat->setViewer(false);
    } else if (seating_.getStatus(chair) == SeatStatus::Playing) {
      // A chair still marked Playing but not flagged for this game falls back to Seated. A
      // Watching chair keeps its status.
      seating_.setStatus(chair, SeatStatus::Seated);
    }
  }
}

void BettingController::testData() {
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    if (!seating_.hasPlayer(chair)) {
      seatPlayer({.userId = chair,
                  .name = "avt1",
                  .gold = 100'000,
                  .experience = 1000,
                  .winCount = 100,
                  .loseCount = 10,
                  .seat = chair,
                  .avatarId = 1},
                 SeatStatus::Playing);
    }
    seating_.setStatus(chair, SeatStatus::Playing);
  }
  bettingView_.updateBtnStart();
}

int BettingController::getCheatGroupId() {
  if (cheatGroup_ >= kCheatGroups) cheatGroup_ = 0;
  return cheatGroup_;
}

std::vector<CmdReceiveNewUserJoin> BettingController::makeTryOutJoins() const {
  std::mt19937 random(std::random_device{}());
  const auto upTo = [&](int highest) { return std::uniform_int_distribution(0, highest)(random); };
  std::vector<CmdReceiveNewUserJoin> joins;
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    if (seating_.isOwn(chair)) continue;
    // The user id is drawn from 0..99 without a check for repeats, so two newcomers can share one.
    // Gold comes in steps of 100,000, up to 99,900,000.
    joins.emplace_back().player = {.userId = upTo(99),
                                   .name = fmt::format("Chair_{}", chair),
                                   .gold = upTo(999) * Gold{100'000},
                                   .experience = upTo(9999) * 1432,
                                   .winCount = upTo(99),
                                   .loseCount = upTo(99),
                                   .seat = chair,
                                   .avatarId = 1};
  }
  return joins;
}

}  // namespace cardhall
