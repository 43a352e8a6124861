/*
 * Turns the server's messages into calls on the view, and the player's moves into requests.
 * Joining or reconnecting clears the table before anyone is seated; after that a countdown, the
 * start, turns, moves, hands, results and money arrive as separate messages. Turns, moves, hands
 * and results are checked against the seating before the view hears of them. A move leaves through
 * sendOnce, and answered, called at the player's own echo or at the next turn, makes room for
 * another.
 */
#include "games/bacay_lieng_maubinh/lieng/LiengController.h"

#include "com/security/network/SocketEV.h"
#include "core/media/SoundManager.h"
#include "games/bacay_lieng_maubinh/lieng/view/LiengGameView.h"

namespace cardhall {
namespace {

constexpr BettingRules kRules{.chairCount = kLiengChairCount, .watchesFromCountdown = true, .hasOwnerMark = true};

// A number outside 1..3 becomes None, so 2 gives Call while -1, 0 and 7 give None, and no value
// without a name reaches the view.
LiengAction toAction(int number) {
  return number >= 1 && number <= static_cast<int>(LiengAction::Raise) ? static_cast<LiengAction>(number)
                                                                       : LiengAction::None;
}

}  // namespace

LiengController::LiengController(LiengGameView& view) : BettingController(view, kRules), view_(view) {}

void LiengController::sendFold() { sendOnce(LiengCmdSendPlayerAction(LiengAction::Fold, 0)); }

void LiengController::sendCall() { sendOnce(LiengCmdSendPlayerAction(LiengAction::Call, 0)); }

void LiengController::sendRaise(int stop) {
  // The index of the stop goes out, not an amount: at a table bet of 100, stop 2 is sent as 2,
  // though getRaiseAmounts gives 500 for it. An index outside 0..4 sends nothing.
  if (stop >= 0 && stop <= kLiengRaiseTwenty) sendOnce(LiengCmdSendPlayerAction(LiengAction::Raise, stop));
}

void LiengController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  // The old starter and table go first; clearing after the base class had handled the join would
  // also wipe what it had put on the view.
  starter_ = kNoSeat;
  view_.clearTable();
  BettingController::joinRoomSuccess(join);
}

void LiengController::infoTableReconnect(const LiengCmdRInfoTableReconnect& table) {
  using Game = LiengCmdRInfoTableReconnect::Game;
  // A state other than 2 or 3 equals neither name, so it resumes as TooFewPlayers.
  const auto game = static_cast<Game>(table.tableState);
  starter_ = kNoSeat;
  view_.clearTable();
  enterTable(table.bet, table.tableNumber);
  // Everyone must be seated before toSnapshots and the filter below, which both read seating_.
  seatEveryone(table.ownChair, table.seatStatuses, table.players);
  setOwner(table.ownerChair);
  // The hands shown at the end are still part of the game.
  resumeGameState(game == Game::Running ? GameState::Revealing : GameState::TooFewPlayers,
                  game == Game::Running || game == Game::Ended);

  std::vector<LiengSeatSnapshot> seats = toSnapshots(table.hands, table.actions, table.bets);
  std::erase_if(
      seats, [this](const LiengSeatSnapshot& seat) { return seating_.getStatus(seat.chair) != SeatStatus::Playing; });
  view_.restoreGame(seats, table.pot, game == Game::Ended);
  view_.resetTableStt();
  requestNotifyReconnted();
}

void LiengController::receiveViewInfo(const LiengCmdRViewInfo& table) {
  std::vector<LiengSeatSnapshot> seats = toSnapshots(table.hands, table.actions, table.bets);
  // A chair stays if the server flags it as shown or if it is playing; the flag alone is enough.
  std::erase_if(seats, [&](const LiengSeatSnapshot& seat) {
    return !entryFor(table.shown, seat.chair) && seating_.getStatus(seat.chair) != SeatStatus::Playing;
  });
  const bool isOver = table.tableState == LiengCmdRViewInfo::kEnded;
  // The winner counts only in the ended state; before that the view gets nothing in its place.
  view_.showWatchedGame(seats, table.pot, isOver ? std::optional(table.winner) : std::nullopt);
}

// Makes one snapshot for each occupied chair, in chair order, from three lists indexed by chair.
// An action of kNoAction (-1) turns into None, and a negative bet into 0.
std::vector<LiengSeatSnapshot> LiengController::toSnapshots(const std::vector<LiengHand>& hands,
                                                            const std::vector<int>& actions,
                                                            const std::vector<Gold>& bets) const {
  std::vector<LiengSeatSnapshot> seats;
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    if (!seating_.hasPlayer(chair)) continue;
    seats.push_back({.chair = chair,
                     .cards = toHand(entryFor(hands, chair)),
                     .action = toAction(entryFor(actions, chair, LiengCmdRInfoTableReconnect::kNoAction)),
                     .bet = std::max<Gold>(entryFor(bets, chair), 0)});
  }
  return seats;
}

void LiengController::updateLiengAutoStart(const LiengCmdRUpdateAutoStart& countdown) {
  if (isPlaying() || seating_.countSeated() < kLeastPlayers) return;
  // Set before the base class takes the countdown, so that mayStart already answers for this one.
  // A chair out of range leaves nobody entitled to start.
  starter_ = seating_.validChair(countdown.starter) ? countdown.starter : kNoSeat;
  BettingController::updateAutoStart(countdown);
}

void LiengController::startGame(const LiengCmdRStartGame& start) {
  starter_ = kNoSeat;
  // A Call left from the last game would otherwise let resultPoint play the losing sound for a
  // move not made in this one.
  ownLastAction_ = LiengAction::None;
  beginGame(start.playsByChair);
  view_.startGame(std::max<Gold>(start.ante, 0), toHand(start.cards));
}

void LiengController::requestSendCards() { view_.resetTableStt(); }

void LiengController::changeTurn(const LiengCmdRChangeTurn& turn) {
  // This comes before the release below, so a turn for a chair outside the game neither frees a
  // pending move nor touches the view.
  if (seating_.getStatus(turn.chair) != SeatStatus::Playing) return;
  // Whatever the player asked for in the turn before, the game has moved on.
  answered(LiengCommand::PlayerAction);
  view_.setChangeTurn(turn.chair, std::max(turn.seconds, 0), turn.buttons);
}

void LiengController::playerAction(const LiengCmdRPlayerAction& action) {
  if (!seating_.validChair(action.chair)) return;
  const LiengAction move = toAction(action.action);
  if (seating_.isOwn(action.chair)) {
    answered(LiengCommand::PlayerAction);
    // Kept for resultPoint, which chooses the closing sound by it.
    ownLastAction_ = move;
  }
  view_.playerAction(action.chair, move, std::max<Gold>(action.amount, 0));
}

void LiengController::notiEndCards(const LiengCmdREndCards& hands) {
  for (const auto& [chair, cards] : hands.hands) {
    // The player's own hand is passed over, since its cards came with startGame.
    if (seating_.getStatus(chair) == SeatStatus::Playing && !seating_.isOwn(chair)) {
      view_.notiEndCards(chair, toHand(cards));
    }
  }
  setGameState(GameState::Revealing);
  view_.notiEndGame();
}

void LiengController::resultPoint(const LiengCmdResultPoint& results) {
  for (const auto& [chair, result] : results.results) {
    if (seating_.getStatus(chair) != SeatStatus::Playing) continue;
    view_.showResult(chair, {.isWinner = result.isWinner, .point = toHandPoint(result.point)});
  }
  // The losing sound is for a player whose last move was a call; after a fold, or without a move,
  // neither sound plays.
  if (seating_.isOwn(results.winner)) {
    SoundManager::playWining();
  } else if (ownLastAction_ == LiengAction::Call) {
    SoundManager::playLost();
  }
  setGameState(GameState::Revealing);
}

void LiengController::sumary(const LiengCmdRSummary& summary) { view_.summary(summary.money); }

}  // namespace cardhall
