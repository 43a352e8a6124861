/*
 * Turns the server's messages about a Chan table into seat states and calls on the view, and the
 * player's moves into commands. Seated chairs become Playing when a game starts and return to
 * Seated when it ends. Meanwhile isPlaying_ decides whether a departure frees the chair at once or
 * only marks it Left. Chairs named in the game's messages are checked before the view hears of
 * them.
 */
#include "games/phom_chan/chan/ChanController.h"

#include "com/security/network/SocketEV.h"
#include "games/phom_chan/chan/view/ChanView.h"

namespace cardhall {

ChanController::ChanController(ChanView& view) : GameController(view, kChairCount), view_(view) {}

void ChanController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  enterTable(join.bet, join.tableNumber);
  seatEveryone(join.ownSeat, join.seatStatuses, join.players);
  // The owner is found by user id among the seated players, so the seats must be filled first.
  setOwnerChair(seating_.findUser(join.ownerUserId));
  view_.checkShowButtonStart();
  askForGameIfWatching();
}

// Repeats the seating part of a join; the bet and the owner are not touched here.
void ChanController::updateMatch(const CmdReceiveChanUpdateMatch& match) {
  seatEveryone(match.ownChair, match.seatStatuses, match.players);
  view_.checkShowButtonStart();
  askForGameIfWatching();
}

void ChanController::newUserJoinRoom(const CmdReceiveNewUserJoin& join) {
  if (seatPlayer(join.player, SeatStatus::Seated)) view_.checkShowButtonStart();
}

void ChanController::newViewerTakeChair(const CmdReceiveChanNewViewTakeChair& join) {
  // As Watching, the newcomer is passed over by dealEveryoneIn() and becomes Seated in
  // notifyEndGame().
  if (seatPlayer(join.player, SeatStatus::Watching)) view_.checkShowButtonStart();
}

void ChanController::userExitRoom(const CmdReceiveUserExitRoom& exit) { leave(exit.seat); }

void ChanController::kickFromRoom(const CmdReceiveKickFromRoom& kick) {
  // Runs while the kicked player still has the seat, which leave() may then free.
  kickRoom(kick);
  leave(kick.seat);
}

void ChanController::updateOwnerRoom(const CmdReceiveUpdateOwnerRoom& owner) {
  if (!seating_.validChair(owner.seat)) return;
  setOwnerChair(owner.seat);
  view_.checkShowButtonStart();
}

void ChanController::leave(int chair) {
  if (!seating_.validChair(chair)) return;
  // A player of the running game keeps the seat, and the cards on show, until it ends.
  if (isPlaying_ && seating_.getStatus(chair) == SeatStatus::Playing) {
    // Keeps the chair out of the return to Seated at the end of the game, where vacateLeavers()
    // comes first. The start button needs no refresh while the game runs.
    seating_.setStatus(chair, SeatStatus::Left);
    return;
  }
  vacateChair(chair);
  view_.checkShowButtonStart();
}

void ChanController::askForGameIfWatching() {
  const int own = seating_.getOwnChair();
  // The test for kNoSeat must come first, since there is no status to look up without a chair.
  if (own == kNoSeat || seating_.getStatus(own) == SeatStatus::Watching) requestViewInfo();
}

void ChanController::dealEveryoneIn() {
  // Watching chairs are left out, so someone who arrived during a game is not counted as playing
  // it.
  for (const int chair : seating_.getChairs(SeatStatus::Seated)) seating_.setStatus(chair, SeatStatus::Playing);
}

void ChanController::notifyGameStart(const CmdReceiveChanNotifyGameStart& start) {
  firstDealer_ = checkedChair(start.firstDealer);
  isPlaying_ = true;
  dealEveryoneIn();
  view_.gameStart(start.seconds);
}

void ChanController::notifyBocCai(const CmdReceiveChanBocCai& draw) {
  // The drawn card is passed on whatever the chair is, so the chair goes through checkedChair()
  // instead of ending the method.
  view_.notifyBocCai(ChanCard(draw.card), checkedChair(draw.firstPlayer));
}

void ChanController::notifyUpdateMyCard(const CmdReceiveChanNotifyUpdateMyCard& hand) {
  std::vector<ChanCard> cards;
  for (const int id : hand.cards) cards.emplace_back(id);
  view_.notifyUpdateMyCard(cards);
}

void ChanController::notifyChangeTurn(const CmdReceiveChanNotifyChangeTurn& turn) {
  if (seating_.validChair(turn.chair)) view_.changeTurn(turn.chair, turn.seconds, turn.mayDraw, turn.mayChiu);
}

void ChanController::notifyThrow(const CmdReceiveChanThrowCard& thrown) {
  // Both ends of the throw must be real chairs; otherwise the whole message is dropped.
  if (!seating_.validChair(thrown.thrower) || !seating_.validChair(thrown.receiver)) return;
  view_.notifyThrowCard(thrown.thrower, thrown.receiver, ChanCard(thrown.card), thrown.foul);
}

void ChanController::notifyGet(const CmdReceiveChanGetCard& eaten) {
  if (!seating_.validChair(eaten.from) || !seating_.validChair(eaten.taker)) return;
  view_.notifyGetCard(eaten.from, eaten.taker, ChanCard(eaten.taken), ChanCard(eaten.own), eaten.seconds, eaten.foul);
}

void ChanController::notifyBocLoc(const CmdReceiveChanBocLoc& drawn) {
  if (seating_.validChair(drawn.chair)) view_.notifyBocLoc(drawn.chair, ChanCard(drawn.card), drawn.seconds);
}

void ChanController::notifyU(const CmdReceiveChanNotifyU& win) {
  if (seating_.validChair(win.chair)) view_.notifyU(win.chair, win.seconds);
}

void ChanController::notifyHoa() { view_.notifyHoa(); }

void ChanController::notifyEndGame() {
  // Cleared first, so that a departure from here on frees its chair at once. The view ends the
  // game while the leavers still have their seats, and only then are these vacated.
  isPlaying_ = false;
  view_.endGame();
  vacateLeavers();
  for (const int chair : seating_.getChairs(SeatStatus::Playing)) seating_.setStatus(chair, SeatStatus::Seated);
  for (const int chair : seating_.getChairs(SeatStatus::Watching)) {
    seating_.setStatus(chair, SeatStatus::Seated);
    // Redrawn after the status has changed, so that the seat is shown as Seated.
    view_.reloadSeat(chair);
  }
  // Waits until every status is final; a request to leave is honoured after that.
  view_.checkShowButtonStart();
  view_.leaveIfAsked();
}

void ChanController::sendBocCai() { sendToServer(CmdSendChanBocCai(0)); }

void ChanController::sendBocLoc() { sendToServer(CmdSendChanBocLoc()); }

void ChanController::sendThrowCard(ChanCard card) {
  // A value that is no card, such as when nothing is chosen, sends nothing.
  if (card.isCard()) sendToServer(CmdSendThrowCard(card.id()));
}

void ChanController::sendGetCard(ChanCard card) {
  if (card.isCard()) sendToServer(CmdSendGetCard(card.id()));
}

void ChanController::sendDuoi() { sendToServer(CmdSendChanDuoi()); }

void ChanController::sendChiu() { sendToServer(CmdSendChanChiu()); }

void ChanController::sendBoChiu() { sendToServer(CmdSendChanBoChiu()); }

}  // namespace cardhall
