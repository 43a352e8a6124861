/*
 * Carries a Chan table between the server and the view, and keeps track of the draw that opens
 * each game. isFirstDrawDue_ is raised at the start and lowered by a successful draw or by the end
 * of the game. That draw goes out through sendOnce() and its reply is marked by answered(), while
 * the other moves use send(). Seat states follow the game: Seated chairs turn to Playing and back,
 * and a player who leaves midway is marked Left until the end.
 */
#include "games/phom_chan/chan/ChanControllers.h"

#include "games/phom_chan/chan/view/ChanView.h"

namespace cardhall {

ChanControllers::ChanControllers(ChanView& view) : GameController(view, kChairCount), view_(view) {}

void ChanControllers::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  enterTable(join.bet, join.tableNumber);
  seatEveryone(join.ownSeat, join.seatStatuses, join.players);
  // Depends on seatEveryone() having run, because the owner is looked up among the seated users.
  setOwnerChair(seating_.findUser(join.ownerUserId));
  view_.checkShowButtonStart(2);
  askForGameIfWatching();
}

void ChanControllers::updateMatch(const CmdReceiveChanUpdateMatch& match) {
  seatEveryone(match.ownChair, match.seatStatuses, match.players);
  view_.checkShowButtonStart();
  // Last, because it reads the player's own status from the seating that was just renewed.
  askForGameIfWatching();
}

void ChanControllers::newUserJoinRoom(const CmdReceiveNewUserJoin& join) {
  if (seatPlayer(join.player, SeatStatus::Seated)) view_.checkShowButtonStart();
}

void ChanControllers::newViewerTakeChair(const CmdReceiveChanNewViewTakeChair& join) {
  // A newcomer waits as Watching: dealEveryoneIn() takes only Seated chairs, and notifyEndGame()
  // lets the watchers in.
  if (seatPlayer(join.player, SeatStatus::Watching)) view_.checkShowButtonStart();
}

void ChanControllers::userExitRoom(const CmdReceiveUserExitRoom& exit) { leave(exit.seat); }

void ChanControllers::kickFromRoom(const CmdReceiveKickFromRoom& kick) {
  // The kicked player still holds the chair here; leave() decides afterwards whether it is freed.
  kickRoom(kick);
  leave(kick.seat);
}

void ChanControllers::updateOwnerRoom(const CmdReceiveUpdateOwnerRoom& owner) {
  if (!seating_.validChair(owner.seat)) return;
  setOwnerChair(owner.seat);
  view_.checkShowButtonStart(2);
}

void ChanControllers::leave(int chair) {
  if (!seating_.validChair(chair)) return;
  // A player of the running game keeps the seat, and the cards on show, until it ends.
  if (isPlaying_ && seating_.getStatus(chair) == SeatStatus::Playing) {
    // The chair is marked instead of emptied, and the start button is left alone, because the game
    // is still running.
    seating_.setStatus(chair, SeatStatus::Left);
    return;
  }
  vacateChair(chair);
  view_.checkShowButtonStart();
}

bool ChanControllers::isStartOffered() const {
  // All three must hold: an owner who is Watching or Playing is not offered the start, nor is
  // anyone during a game.
  return seating_.isOwner() && seating_.getOwnStatus() == SeatStatus::Seated && !isPlaying_;
}

void ChanControllers::updateStartButton() { view_.checkShowButtonStart(); }

void ChanControllers::askForGameIfWatching() {
  const int own = seating_.getOwnChair();
  // Without a chair there is no status to read, so that case is tested first and also counts as
  // watching.
  if (own == kNoSeat || seating_.getStatus(own) == SeatStatus::Watching) requestViewInfo();
}

void ChanControllers::dealEveryoneIn() {
  for (const int chair : seating_.getChairs(SeatStatus::Seated)) seating_.setStatus(chair, SeatStatus::Playing);
}

void ChanControllers::notifyGameStart(const CmdReceiveChanNotifyGameStart& start) {
  firstDealer_ = checkedChair(start.firstDealer);
  isPlaying_ = true;
  // Stays true through refused draws, and falls on the first successful one or at the end of the
  // game.
  isFirstDrawDue_ = true;
  // Requests from before this game are closed before the view opens it, so that they do not carry
  // over.
  settleRequests();
  dealEveryoneIn();
  view_.gameStart(start.seconds);
}

void ChanControllers::notifyBocCai(const CmdReceiveChanBocCai& draw) {
  // Comes before the error check, so that a refusal also counts as an answer. After a refused draw
  // the flag is still true and the request is closed, so sendBocCai() can send a second one.
  answered(ChanCommand::BocCai);
  // Refused: the first dealer may draw again.
  if (draw.errorCode != 0) return view_.offerBocCaiAgain();
  // Lowered before the view is told, so that anything the view triggers already finds the draw
  // done.
  isFirstDrawDue_ = false;
  view_.notifyBocCai(ChanCard(draw.card), checkedChair(draw.firstPlayer));
}

void ChanControllers::notifyUpdateMyCard(const CmdReceiveChanNotifyUpdateMyCard& hand) {
  std::vector<ChanCard> cards;
  // The server's order is kept; sorting is left to the view.
  for (const int id : hand.cards) cards.emplace_back(id);
  view_.notifyUpdateMyCard(cards);
}

void ChanControllers::notifyChangeTurn(const CmdReceiveChanNotifyChangeTurn& turn) {
  if (seating_.validChair(turn.chair)) view_.changeTurn(turn.chair, turn.seconds, turn.mayDraw, turn.mayChiu);
}

void ChanControllers::notifyThrow(const CmdReceiveChanThrowCard& thrown) {
  if (!seating_.validChair(thrown.thrower) || !seating_.validChair(thrown.receiver)) return;
  view_.notifyThrowCard(thrown.thrower, thrown.receiver, ChanCard(thrown.card), thrown.foul);
}

void ChanControllers::notifyGet(const CmdReceiveChanGetCard& eaten) {
  // A message with either chair out of range is dropped whole, so the view is never given half a
  // move.
  if (!seating_.validChair(eaten.from) || !seating_.validChair(eaten.taker)) return;
  view_.notifyGetCard(eaten.from, eaten.taker, ChanCard(eaten.taken), ChanCard(eaten.own), eaten.seconds, eaten.foul);
}

void ChanControllers::notifyBocLoc(const CmdReceiveChanBocLoc& drawn) {
  if (seating_.validChair(drawn.chair)) view_.notifyBocLoc(drawn.chair, ChanCard(drawn.card), drawn.seconds);
}

void ChanControllers::notifyU(const CmdReceiveChanNotifyU& win) {
  if (seating_.validChair(win.chair)) view_.notifyU(win.chair, win.seconds);
}

void ChanControllers::notifyHoa() { view_.notifyHoa(); }

void ChanControllers::notifyEndGame() {
  // The game's flags and open requests are cleared before the view ends the game, so whatever it
  // asks then finds no game running.
  isPlaying_ = false;
  isFirstDrawDue_ = false;
  settleRequests();
  view_.endGame();
  // Leavers go before the two loops, which return the remaining players and the watchers to Seated
  // for the next game.
  vacateLeavers();
  for (const int chair : seating_.getChairs(SeatStatus::Playing)) seating_.setStatus(chair, SeatStatus::Seated);
  for (const int chair : seating_.getChairs(SeatStatus::Watching)) {
    seating_.setStatus(chair, SeatStatus::Seated);
    view_.reloadSeat(chair);
  }
  // Only now are the chairs settled, so the button reflects who is there for the next game.
  view_.checkShowButtonStart();
  view_.leaveIfAsked();
}

// Only the first dealer draws, once a game, and only before the server has drawn for the table.
void ChanControllers::sendBocCai() {
  if (mayDrawFirstCard()) sendOnce(CmdSendChanBocCai(0));
}

void ChanControllers::sendBocLoc() { send(CmdSendChanBocLoc()); }

void ChanControllers::sendThrowCard(ChanCard card) {
  // Nothing is sent for a value that is no card, so the view may pass on an empty choice.
  if (card.isCard()) send(CmdSendThrowCard(card.id()));
}

void ChanControllers::sendGetCard(ChanCard card) {
  if (card.isCard()) send(CmdSendGetCard(card.id()));
}

void ChanControllers::sendDuoi() { send(CmdSendChanDuoi()); }

void ChanControllers::sendChiu() { send(CmdSendChanChiu()); }

void ChanControllers::sendBoChiu() { send(CmdSendChanBoChiu()); }

}  // namespace cardhall
