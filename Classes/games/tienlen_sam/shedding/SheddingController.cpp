/*
 * Turns the server's commands for a shedding game into seat statuses and calls on the view, and
 * sends the player's moves back. A join, a snapshot or a match update seats everyone;
 * notifyGameStart moves seated chairs to Playing, and notifyGameEnd returns them to Seated. A move
 * stays awaited from sendMove until changeTurn or refuseMove releases it, which limits a turn to
 * one throw or pass. Card ids from the server go through checkCards before the view gets them, and
 * the variant sets the hand size, the table modes and the penalty marks.
 */
#include "games/tienlen_sam/shedding/SheddingController.h"

#include <algorithm>

#include "com/security/network/SocketEV.h"
#include "core/media/SoundManager.h"
#include "games/table/CardSprite.h"
#include "games/tienlen_sam/shedding/rules/SheddingPenalty.h"
#include "games/tienlen_sam/shedding/view/SheddingView.h"

namespace cardhall {
namespace {

constexpr int kLeastPlayers = 2;

SheddingRank rankFor(const std::vector<int>& ranks, int chair) {
  // A number that no enumerator names survives the cast, so code that uses the rank needs a
  // default branch.
  return static_cast<SheddingRank>(entryFor(ranks, chair, static_cast<int>(SheddingRank::None)));
}

void playResultSound(const std::vector<int>& ranks, int ownChair) {
  // An instant win by anyone outranks the player's own result. It is tested before None, so
  // someone without a rank hears it too.
  if (std::ranges::count(ranks, static_cast<int>(SheddingRank::InstantWin)) > 0) return SoundManager::playU();
  switch (rankFor(ranks, ownChair)) {
    case SheddingRank::None: return;
    case SheddingRank::First: return SoundManager::playWin();
    case SheddingRank::NeverPlayed: return SoundManager::playMom();
    default: return SoundManager::playEndGame();
  }
}

}  // namespace

SheddingController::SheddingController(SheddingView& view, const SheddingVariant& variant)
    : GameController(view, SheddingVariant::kChairCount), view_(view), variant_(variant) {}

void SheddingController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  enterTable(join.bet, join.tableNumber);
  SoundManager::playerInRoom();
  setTableMode(join.tableMode);
  seatEveryone(join.ownSeat, join.seatStatuses, join.players);
  setOwnerChair(seating_.findUser(join.ownerUserId));
  updateStartButton();
  view_.showStt(isAnyonePlaying() ? SheddingNotice::GameRunning : SheddingNotice::WaitingForPlayers);
  if (seating_.getOwnStatus() == SeatStatus::Watching) sendViewInfo();
}

void SheddingController::tableInfoReconnect(const SheddingCmdReceiveTableInfoReconnect& snapshot) {
  enterTable(snapshot.bet, snapshot.tableNumber);
  setTableMode(snapshot.tableMode);
  isPlaying_ = true;
  seatEveryone(snapshot.ownSeat, snapshot.seatStatuses, snapshot.players);
  // Whatever the list says of a player who was away.
  seating_.setStatus(snapshot.ownSeat, SeatStatus::Playing);
  view_.reloadSeat(snapshot.ownSeat);

  restoreCards(seating_.getChairs(SeatStatus::Playing), snapshot.handSizes, snapshot.lastPlay);
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    if (entryFor(snapshot.hasPassed, chair)) view_.passTurn(chair);
  }
  // restoreCards gave the player's own chair only a number of cards; this call supplies the cards
  // themselves.
  view_.notifyUndateMyCard(checkCards(snapshot.ownCards));
  // With no last play on the table, the turn opens a new trick.
  changeTurn(snapshot.turnSeat, snapshot.turnSeconds, snapshot.lastPlay.empty());
  if (snapshot.declarationSeconds) offerDeclaration(*snapshot.declarationSeconds);
}

void SheddingController::notifyViewInfo(const SheddingCmdReceiveUpdateViewInfo& game) {
  std::vector<int> chairs;
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    // The chairs come from the snapshot's flags and not from the seating, so that cards thrown
    // from a chair that is not marked Playing here still count towards the pile.
    if (entryFor(game.isInGame, chair)) chairs.push_back(chair);
  }
  restoreCards(chairs, game.handSizes, game.lastPlay);
  for (const int chair : chairs) view_.showRank(chair, rankFor(game.ranks, chair));
}

void SheddingController::updateMatch(const SheddingCmdReceiveUpdateMatch& match) {
  hasNoPenalty_ = false;
  seatEveryone(match.ownSeat, match.seatStatuses, match.players);
  updateStartButton();
  if (seating_.getOwnChair() == kNoSeat || seating_.getOwnStatus() == SeatStatus::Watching) sendViewInfo();
}

void SheddingController::newUserJoin(const CmdReceiveNewUserJoin& join) {
  if (seatPlayer(join.player, SeatStatus::Seated)) updateStartButton();
}

void SheddingController::notifyUserExitRoom(const CmdReceiveUserExitRoom& exit) {
  SoundManager::playerOutRoom();
  if (!seating_.validChair(exit.seat)) return;
  // In mid-game the chair is only marked Left. It stays taken until notifyGameEnd calls
  // vacateLeavers.
  if (isPlaying_ && seating_.getStatus(exit.seat) == SeatStatus::Playing) {
    return seating_.setStatus(exit.seat, SeatStatus::Left);
  }

  // An exit from a chair that is already empty leaves the countdown running.
  if (seating_.hasPlayer(exit.seat)) view_.stopCountdown();
  vacateChair(exit.seat);
  updateStartButton();
  if (isAnyonePlaying()) return;
  view_.hideStt();
  view_.showStt(SheddingNotice::WaitingForPlayers);
}

void SheddingController::updateOwnerRoom(const CmdReceiveUpdateOwnerRoom& owner) {
  if (!seating_.validChair(owner.seat)) return;
  setOwnerChair(owner.seat);
  updateStartButton();
}

void SheddingController::updateAutoStart(const CmdReceiveUpdateAutoStart& countdown) {
  if (countdown.seconds > 0) view_.autoStart(countdown.seconds);
}

void SheddingController::notifyGameStart(const SheddingCmdReceiveNotifyGameStart& start) {
  isPlaying_ = true;
  settleRequests();
  hasNoPenalty_ = start.hasNoPenalty;
  // Only Seated chairs enter the game; a Watching or Left chair keeps its status.
  for (const int chair : seating_.getChairs(SeatStatus::Seated)) seating_.setStatus(chair, SeatStatus::Playing);
  view_.gameStart();
}

void SheddingController::notifyUpdateMyCard(const SheddingCmdReceiveUpdateMyCard& hand) {
  view_.notifyUndateMyCard(checkCards(hand.cards));
}

void SheddingController::notifyDeterminePlayer() { view_.notifyDeterminePlayer(); }

void SheddingController::notifySuddenWin(const SheddingCmdReceiveSuddenWin& win) {
  // Set even when the seat or the kind is unusable: notifyEndCard marks no penalty cards from here
  // until a match update or the next start sets the flag anew.
  hasNoPenalty_ = true;
  if (seating_.validChair(win.seat) && win.kind) view_.notifySuddenWin(win.seat, *win.kind);
}

void SheddingController::notifyChangeTurn(const SheddingCmdReceiveNotifyChangeTurn& turn) {
  changeTurn(turn.seat, turn.seconds, turn.isNewTrick);
}

void SheddingController::playerPlayCard(const SheddingCmdReceivePlayCard& play) {
  if (play.errorCode != 0) return refuseMove();
  // A play of which no card passes the check is dropped, and the view never sees an empty throw.
  if (const auto cards = checkCards(play.cards); !cards.empty()) view_.playCard(play.seat, cards);
}

void SheddingController::playerPassTurn(const SheddingCmdReceivePassTurn& pass) {
  if (pass.errorCode != 0) return refuseMove();
  view_.passTurn(pass.seat);
}

void SheddingController::passInfo(const SheddingCmdReceivePassInfo& trick) {
  view_.passTurnInfo(entryFor(trick.hasPassed, seating_.getOwnChair()));
}

void SheddingController::notifyUpdateFineMoney(const SheddingCmdReceiveFineMoney& fine) {
  for (const auto& change : {fine.second, fine.first}) view_.updateMoney(change.seat, change.amount);
}

void SheddingController::notifyEndCard(const SheddingCmdReceiveEndCard& hand) {
  auto cards = checkCards(hand.cards);
  // Of ten checked cards a count of 4 keeps the first four, and a count of 12 keeps all ten.
  // Without the clamp a larger count would pad the hand with default cards, which have id 0.
  cards.resize(std::clamp(hand.count, 0, static_cast<int>(cards.size())));
  const bool marksPenalty = variant_.marksPenaltyCards && !hasNoPenalty_;
  view_.endCard(hand.seat, cards, marksPenalty ? GetListThoiCard(cards) : SheddingCards::List());
}

void SheddingController::notifyGameResult(const SheddingCmdReceiveNotifyGameResult& result) {
  view_.endTurn();
  playResultSound(result.ranks, seating_.getOwnChair());
  // A chair whose player left in mid-game is Left by now and is shown no result.
  for (const int chair : seating_.getChairs(SeatStatus::Playing)) {
    view_.showGameResult(chair, getShownRank(result, chair), entryFor(result.changes, chair));
  }
}

void SheddingController::notifyGameEnd() {
  isPlaying_ = false;
  settleRequests();
  vacateLeavers();
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    // Runs after vacateLeavers, so that leavers are not turned back into seated players. Watchers
    // become Seated too, which is how the next notifyGameStart lets them in.
    if (seating_.hasPlayer(chair)) seating_.setStatus(chair, SeatStatus::Seated);
  }
  view_.gameEnd();
}

void SheddingController::processSamRequest(const SAMCmdReceiveSamRequest& request) {
  offerDeclaration(request.seconds);
}

void SheddingController::processSamDeclare(const SAMCmdReceiveSamDeclare& declaration) {
  // The buttons go whichever seat has declared, so one declaration ends the offer for this player
  // as well.
  view_.hideSamButton();
  view_.showSam(declaration.seat, SamBadge::Declaring);
}

void SheddingController::processSamCanceled(const SAMCmdReceiveSamCancel& cancel) { view_.samCancel(cancel.seat); }

void SheddingController::processSamSuccess(const SAMCmdReceiveSamSuccess& success) {
  view_.showSam(success.seat, SamBadge::Won);
}

void SheddingController::processSamFailed(const SAMCmdReceiveSamFailed& failure) {
  view_.showSam(failure.stoppingSeat, SamBadge::Stopped);
  view_.showSam(failure.declaringSeat, SamBadge::Failed);
}

void SheddingController::sendPlayCard(SheddingCards::View cards) { sendMove(encode<SheddingCmdSendPlayCard>(cards)); }

void SheddingController::sendPassTurn() { sendMove(SheddingCmdSendPassTurn()); }

void SheddingController::sendDeterminePlayer() { sendToServer(SheddingCmdSendDeterminePlayer()); }

void SheddingController::sendSamDeclare() { sendToServer(SAMCmdSendSamDeclare()); }

void SheddingController::sendSamCanceled() { sendToServer(SAMCmdSendSamCancel()); }

void SheddingController::sendViewInfo() { sendToServer(SheddingCmdSendViewInfo()); }

void SheddingController::setTableMode(int wireMode) {
  if (!variant_.hasModes) return;
  const auto mode = static_cast<SheddingMode>(wireMode);
  // Any mode but Traditional, an unknown number included, has no second or third place, and
  // getShownRank then shows both as Last.
  hasMiddlePlaces_ = mode == SheddingMode::Traditional;
  view_.showTableMode(mode);
}

// Only an owner in a chair between games: one who watches a game cannot start another in its midst, and one whose chair
// is gone cannot start at all.
bool SheddingController::isStartOffered() const {
  // isPlaying_ is set by a start or a reconnection but not by a join, so the seats must be asked
  // as well to notice a game that was running before the player came.
  return seating_.isOwner() && seating_.getOwnStatus() == SeatStatus::Seated && !isPlaying_ && !isAnyonePlaying() &&
         seating_.countSeated() >= kLeastPlayers;
}

// A start is out until a game begins, the table no longer lets the player start one, or the server has let it lapse.
void SheddingController::updateStartButton() {
  // The server lets pass a start that the table no longer allows, and no game will answer it.
  if (!isStartOffered()) answered(TableCommand::StartGame);
  view_.enableStartButton(mayAskToStart());
}

// A snapshot only counts the hands: whatever is missing from those of `chairs` lies on the pile.
void SheddingController::restoreCards(const std::vector<int>& chairs, const std::vector<int>& handSizes,
                                      const std::vector<int>& lastPlay) {
  int thrown = 0;
  for (const int chair : chairs) {
    const int held = std::clamp(entryFor(handSizes, chair), 0, variant_.handSize);
    // With a hand size of 13, chairs that hold 10 and 8 have thrown 3 + 5 = 8 cards. If the last
    // play shows 2 of them, 6 lie beneath it.
    thrown += variant_.handSize - held;
    // Checked after the sum, so a chair that is not Playing adds to the pile but gets no hand.
    if (seating_.getStatus(chair) == SeatStatus::Playing) view_.pushHandCard(chair, held);
  }
  const auto faceUp = checkCards(lastPlay);
  view_.pushLastCards(thrown - static_cast<int>(faceUp.size()), faceUp);
}

void SheddingController::changeTurn(int chair, int seconds, bool isNewTrick) {
  // It is nobody's turn while Sam's players decide whether to declare, and they must keep their buttons.
  if (variant_.hasDeclaration && !seating_.validChair(chair)) return;
  // A new turn frees the player's move, whatever became of the last one.
  releaseMove();
  view_.changeTurn(chair, seconds, isNewTrick);
}

// A turn takes one move, a throw or a pass: once it is out, even once the server has echoed it, nothing more goes
// until the next turn or the server's refusal.
void SheddingController::sendMove(const CPacket& move) {
  // hasMoved looks at both commands, so a pass cannot follow a throw that is still awaited. The
  // view is held only if sendOnce reports success; otherwise the player could be locked with no
  // move out.
  if (!hasMoved() && sendOnce(move)) view_.holdMoves(true);
}

bool SheddingController::hasMoved() const {
  return isAwaited(SheddingCommand::PlayCard) || isAwaited(SheddingCommand::PassTurn);
}

void SheddingController::releaseMove() {
  answered(SheddingCommand::PlayCard);
  answered(SheddingCommand::PassTurn);
}

void SheddingController::refuseMove() {
  // A refusal that arrives after a new turn has released the move is ignored, and so does not
  // disturb the view's hold.
  if (!hasMoved()) return;
  releaseMove();
  view_.holdMoves(false);
}

void SheddingController::offerDeclaration(int seconds) {
  // Someone who only watches gets no offer.
  if (seating_.getOwnStatus() == SeatStatus::Playing) view_.showSamButton(seconds);
}

// The order of the tests decides. In Sam, Compensating wins over the neverPlayed flag, and the
// flag wins over every other rank. A Second with the flag set is shown as NeverPlayed; without it,
// as Last where there are no middle places.
SheddingRank SheddingController::getShownRank(const SheddingCmdReceiveNotifyGameResult& result, int chair) const {
  using enum SheddingRank;
  const SheddingRank rank = rankFor(result.ranks, chair);
  if (variant_.isSam() && rank == Compensating) return rank;
  if (entryFor(result.neverPlayed, chair)) return NeverPlayed;
  return !hasMiddlePlaces_ && (rank == Second || rank == Third) ? Last : rank;
}

// Keeps the order of the cards, skips repeats and stops at the hand size: with a size of 13, a
// fourteenth different card is left out. The result may be empty, so callers must allow for that.
SheddingCards::List SheddingController::checkCards(const std::vector<int>& ids) const {
  SheddingCards::List cards;
  for (const Card card : toKnownCards(ids)) {
    if (std::ssize(cards) < variant_.handSize && !SheddingCards::checkIn(card, cards)) cards.push_back(card);
  }
  return cards;
}

}  // namespace cardhall
