/*
 * Applies the server's messages about a table to the seating and the view, and sends the player's
 * moves the other way. Seats come from a join, a snapshot or a match update; a game then runs from
 * notifyGameStart to notifyGameEnd, and isGameRunning_ decides whether a leaver's chair is kept or
 * freed. A move goes out through sendOnce, or through layingOff_ for a lay-off, and stays pending
 * until an answer, a refusal or settleMoves releases it. A reconnect snapshot has to be handled
 * before the join that belongs to it, because isReconnected_ carries over from one to the other.
 */
#include "games/phom_chan/phom/TalaController.h"

#include <algorithm>

#include "com/security/network/SocketEV.h"
#include "core/media/SoundManager.h"
#include "core/model/UserVO.h"
#include "engine/base/Log.h"
#include "games/phom_chan/phom/view/TalaView.h"

namespace cardhall {
namespace {

constexpr int kLeastPlayers = 2;
// With fewer players the table waits for more.
constexpr int kFullEnough = 3;
// In seconds: a countdown of 3 is shown, one of 2 is ignored.
constexpr int kShortestCountdown = 3;
constexpr float kUMoneyDelay = 3.5F;
constexpr char kUMoneyStep[] = "u_money";
constexpr int kMostPercent = 100;

}  // namespace

// Keeps the order of first appearance: if 5 and 9 both name cards, the ids 5, 9, 5 give the cards
// 5 and 9.
std::vector<Card> toDistinctCards(const std::vector<int>& ids) {
  std::vector<Card> cards;
  for (const Card card : toKnownCards(ids)) {
    if (std::ranges::find(cards, card) == cards.end()) cards.push_back(card);
  }
  return cards;
}

// Claims cards in a fixed order, melds, then discards, then hand, against one shared list of seen
// cards. An id sent both in a meld and in the hand therefore ends up in the meld only.
TalaRestoredCards checkChairCards(const st_Card& cards) {
  TalaRestoredCards checked;
  std::vector<Card> seen;
  const auto isNew = [&](Card card) {
    if (std::ranges::find(seen, card) != seen.end()) return false;
    seen.push_back(card);
    return true;
  };
  // A meld's cards have left the hand, and a discard is in no hand either.
  for (const auto& ids : cards.melds) {
    // Repeats go before the meld is judged, so a group counts only if the cards left over still
    // form one. The cards of a group that fromCards turns down stay marked as seen.
    std::vector<Card> meld;
    for (const Card card : toKnownCards(ids)) {
      if (isNew(card)) meld.push_back(card);
    }
    TalaCards values;
    for (const Card card : meld) values.emplace_back(card);
    if (auto suit = TalaSuit::fromCards(values)) checked.melds.push_back(std::move(*suit));
  }
  for (const Card card : toKnownCards(cards.discards)) {
    if (isNew(card)) checked.discards.push_back(card);
  }
  // Counts positions in the hand as it was sent, because eatenFlags is matched by that position.
  // If the ids are 7, 7, 9 and the flags 0, 0, 1, the second 7 is skipped and 9 still reads its
  // own flag.
  for (std::size_t index = 0; index < cards.hand.size() && index < Card::kDeckSize; ++index) {
    const MaybeCard card = Card::fromId(cards.hand[index]);
    // A face-down card has no identity to compare, so it is never taken for a repeat and still
    // counts towards the length of the hand.
    if (card && !isNew(*card)) continue;
    checked.hand.push_back(card);
    if (card && entryFor(cards.eatenFlags, static_cast<int>(index)) != 0) checked.eaten.push_back(*card);
  }
  return checked;
}

TalaController::TalaController(TalaView& view) : GameController(view, kChairCount), view_(view) {}

bool TalaController::isPlaying() const { return isGameRunning_ && seating_.getOwnStatus() == SeatStatus::Playing; }

// Takes the fee from the whole hundreds and from the remainder separately, which gives the same
// result as amount * (100 - fee) / 100 rounded down. With a fee of 5, 1050 gives 10 * 95 = 950 and
// 50 * 95 / 100 = 47, together 997.
Gold TalaController::afterFee(Gold amount) const {
  if (amount <= 0) return amount;
  // Below the limit of Gold, so that the product cannot overflow.
  return amount / kMostPercent * (kMostPercent - feePercent_) +
         amount % kMostPercent * (kMostPercent - feePercent_) / kMostPercent;
}

void TalaController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  SoundManager::playerInRoom();
  settleMoves();
  enterTable(join.bet, join.tableNumber);
  // A snapshot has seated everyone already, and better than this can.
  if (!isReconnected_) {
    seatEveryone(join.ownSeat, join.seatStatuses, join.players);
    for (int chair = 0; chair < kChairCount; ++chair) {
      // One chair in play is enough to tell that a game is under way. This has to be known before
      // the start button and the waiting label are updated below.
      if (seating_.getStatus(chair) == SeatStatus::Playing) isGameRunning_ = true;
    }
  }
  setOwnerChair(seating_.findUser(join.ownerUserId));
  updateStartButton();
  updateWaitingLabel();
  // Someone who only watches has no cards from the join itself and asks for them; notifyViewInfo
  // handles the answer. After a reconnect the snapshot has already brought them.
  const bool watches = seating_.getOwnChair() == kNoSeat || seating_.getOwnStatus() == SeatStatus::Watching;
  if (!isReconnected_ && watches) sendViewInfo();
  // Used up by this join, so that a later one seats everyone from its own message again.
  isReconnected_ = false;
  // afterFee multiplies by 100 minus this value, so it must stay within 0 to 100.
  feePercent_ = std::clamp(join.feePercent, 0, kMostPercent);
}

// Rebuilds a running game in one go: seats first, then the table, then the cards of each chair in
// play.
void TalaController::infoTableReconnect(const TalaCmdReceiveInfoTableReconnect& snapshot) {
  enterTable(snapshot.bet, snapshot.tableNumber);
  settleMoves();
  isReconnected_ = true;
  isGameRunning_ = true;
  std::vector<int> statuses = snapshot.statuses;
  int ownChair = kNoSeat;
  for (int chair = 0; chair < kChairCount; ++chair) {
    // The own chair is found by user id among the players. If none matches, ownChair stays kNoSeat
    // and the statuses are used as sent.
    if (entryFor(snapshot.players, chair).userId == UserVO::userId) {
      ownChair = chair;
      break;
    }
  }
  if (ownChair != kNoSeat) {
    // The status list may be shorter than the table, so it is lengthened before the write below;
    // the maximum keeps a longer list from being cut.
    statuses.resize(std::max<std::size_t>(statuses.size(), kChairCount));
    statuses[ownChair] = phom_status::kPlaying;
  }
  // Must come before the chairs are restored, since the loop below asks the seating who is
  // playing.
  seatEveryone(ownChair, statuses, snapshot.players);

  view_.setGameStart(true);
  view_.setUpSit();
  view_.setDrawPileCount(snapshot.drawPileCount);
  view_.setPlayerCardDeck(toDistinctCards(snapshot.ownCards));
  for (const int chair : seating_.getChairs(SeatStatus::Playing)) {
    restoreChair(chair, entryFor(snapshot.chairs, chair));
  }
  if (validChair(snapshot.turnChair)) {
    view_.changeTurn(snapshot.turnChair, snapshot.turnSeconds, snapshot.isDrawPhase);
  }
  view_.showCountDownLabel(false);
  view_.showWaitingLabel(false);
  view_.showWatchingLabel(false);
  view_.showWaitNewgameLabel(false);
}

// Shows a running game to someone who watches. The seating is left as it is, and hasCards in the
// message, not the seat status, picks the chairs to restore.
void TalaController::notifyViewInfo(const TalaCmdReceiveViewInfo& game) {
  isGameRunning_ = true;
  settleMoves();
  view_.setUpSit();
  view_.setDrawPileCount(game.drawPileCount);
  view_.showWatchingLabel(true);
  view_.showWaitNewgameLabel(true);
  view_.setGameStart(true);
  for (int chair = 0; chair < kChairCount; ++chair) {
    if (entryFor(game.hasCards, chair)) restoreChair(chair, entryFor(game.chairs, chair));
  }
}

// Replaces the seating but leaves isGameRunning_ alone, so the labels and the start button still
// follow the state of the game.
void TalaController::updateMatch(const TalaCmdReceiveUpdateMatch& match) {
  settleMoves();
  seatEveryone(match.ownChair, match.statuses, match.players);
  updateStartButton();
  updateWaitingLabel();
  if (seating_.getOwnChair() == kNoSeat || seating_.getOwnStatus() == SeatStatus::Watching) sendViewInfo();
}

// The newcomer is only seated, even during a game, and counts as playing once a notifyGameStart
// says so.
void TalaController::newUserJoin(const CmdReceiveNewUserJoin& join) {
  if (!seatPlayer(join.player, SeatStatus::Seated)) return;
  updateStartButton();
  updateWaitingLabel();
}

void TalaController::newViewerTakeChair(const TalaCmdReceiveNewViewerTakeChair& viewer) {
  if (seatPlayer(viewer.player, SeatStatus::Watching)) updateWaitingLabel();
}

// The server names only the chair; the rest of the player's data comes from UserVO. The player
// sits down as a watcher and so takes no part in a game that is already running.
void TalaController::takeChair(const TalaCmdReceiveTakeChair& take) {
  if (!validChair(take.chair)) return;
  const st_PlayerFull self{.userId = UserVO::userId,
                           .name = UserVO::getUserName2(),
                           .gold = UserVO::gold,
                           .experience = UserVO::exp,
                           .winCount = UserVO::winCount,
                           .loseCount = UserVO::loseCount,
                           .seat = take.chair,
                           .avatarId = UserVO::getAvatarId()};
  seating_.setOwnChair(take.chair);
  seating_.sit(self, SeatStatus::Watching);
  // A new own chair concerns the whole table, so all chairs are redrawn and not just the one
  // taken.
  for (int chair = 0; chair < kChairCount; ++chair) view_.reloadSeat(chair);
  // Lifts the block on sending and chat that an earlier leave of the own chair has set.
  setLeftChair(false);
}

void TalaController::userExitRoom(const CmdReceiveUserExitRoom& exit) {
  if (!validChair(exit.seat)) return;
  playerLeaveRoom(exit.seat);
  SoundManager::playerOutRoom();
}

void TalaController::kickFromRoom(const CmdReceiveKickFromRoom& kick) {
  if (!validChair(kick.seat)) return;
  // Runs while the chair still holds its player, since playerLeaveRoom may empty it.
  kickRoom(kick);
  playerLeaveRoom(kick.seat);
}

void TalaController::playerLeaveRoom(int chair) {
  // The lobby closes the table when the server says so; until then the player has nothing to say.
  if (seating_.isOwn(chair)) setLeftChair(true);
  // A player who leaves in mid-game keeps the chair as Left until notifyGameEnd clears it, and a
  // second leave message changes nothing about that. Watchers and seated players free their chair
  // at once, as does everyone between games.
  const SeatStatus status = seating_.getStatus(chair);
  if (isGameRunning_ && (status == SeatStatus::Playing || status == SeatStatus::Left)) {
    seating_.setStatus(chair, SeatStatus::Left);
  } else {
    vacateChair(chair);
  }
  updateStartButton();
  // With at most one player seated there is nobody to start against, so a countdown in progress is
  // called off.
  if (!isGameRunning_ && seating_.countSeated() <= 1) {
    view_.stopCountdown();
    view_.showCountDownLabel(false);
  }
  updateWaitingLabel();
  log::debug("player {} left room", chair);
}

void TalaController::updateOwnerRoom(const CmdReceiveUpdateOwnerRoom& owner) {
  if (!validChair(owner.seat)) return;
  setOwnerChair(owner.seat);
  updateStartButton();
  updateWaitingLabel();
}

void TalaController::updateAutoStart(const CmdReceiveUpdateAutoStart& countdown) {
  if (countdown.seconds >= kShortestCountdown) view_.autoStart(countdown.seconds);
}

void TalaController::notifyGameStart(const TalaCmdReceiveNotifyGameStart& start) {
  // Kept for the deal: notifyUpdateMyCard hands it to the view, so this message has to come before
  // the cards.
  firstChair_ = validChair(start.firstChair) ? start.firstChair : kNoSeat;
  isGameRunning_ = true;
  settleRequests();
  settleMoves();
  // Chairs not named as playing keep their status, and are therefore passed over when the money is
  // settled.
  for (int chair = 0; chair < kChairCount; ++chair) {
    if (entryFor(start.isPlaying, chair) && seating_.hasPlayer(chair)) {
      seating_.setStatus(chair, SeatStatus::Playing);
    }
  }
  view_.setGameStart(true);
  view_.gameStart();
}

void TalaController::notifyUpdateMyCard(const TalaCmdReceiveUpdateMyCard& hand) {
  std::vector<Card> cards = toDistinctCards(hand.cards);
  // No hand is larger than the first player's ten cards, so anything beyond that is cut off.
  if (cards.size() > kFirstHandSize) cards.resize(kFirstHandSize);
  view_.dealCard(cards, firstChair_);
}

void TalaController::notifyChangeTurn(const TalaCmdReceiveChangeTurn& turn) {
  if (!validChair(turn.chair)) return;
  settleMoves();
  view_.changeTurn(turn.chair, turn.seconds, turn.isDrawPhase);
}

// Handles both a draw, where the source is kNoSeat, and an eat, where it is the chair that loses
// the card. The own request is marked as answered before the source is checked, so a bad source
// cannot leave it pending.
void TalaController::getCard(const TalaCmdReceiveGetCard& taken) {
  if (isRefused(taken, PhomCommand::GetCard)) return;
  if (!isGameRunning_ || !validChair(taken.taker)) return;
  if (seating_.isOwn(taken.taker)) answered(PhomCommand::GetCard);
  const bool isDraw = taken.source == kNoSeat;
  if (!isDraw && !validChair(taken.source)) return;
  // An unusable moving chair does not void the message; it just counts as no chair.
  const int moving = validChair(taken.movingChair) ? taken.movingChair : kNoSeat;
  // The card may be unknown and is passed on all the same, as an empty MaybeCard.
  view_.getCard(taken.source, taken.taker, moving, Card::fromId(taken.card), taken.isAnChot);
  if (isDraw) return;
  view_.goldTransferEffect(taken.amount, taken.source, taken.taker);
  // An eat is paid between the two chairs: an amount of 200 is passed as -200 for the source and
  // 200 for the taker.
  view_.updateMoney(taken.source, -taken.amount);
  view_.updateMoney(taken.taker, taken.amount);
}

void TalaController::playerThrowCard(const TalaCmdReceiveThrowCard& thrown) {
  if (isRefused(thrown, PhomCommand::ThrowCard)) return;
  if (seating_.isOwn(thrown.chair)) answered(PhomCommand::ThrowCard);
  // A discard is shown only when its card is known, but by now the own request has been released
  // either way.
  const MaybeCard card = Card::fromId(thrown.card);
  if (validChair(thrown.chair) && card) view_.throwCard(thrown.chair, *card);
}

void TalaController::notifyShowPhom(const TalaCmdReceiveShowPhom& shown) {
  if (isRefused(shown, PhomCommand::ShowPhom)) return;
  if (!validChair(shown.chair)) return;
  // The show is over for this turn once the server has taken it.
  if (seating_.isOwn(shown.chair)) {
    answered(PhomCommand::ShowPhom);
    view_.endOwnShow();
  }
  // Goes by the list as sent: an empty one means that the chair has no meld to show.
  if (shown.cards.empty()) return view_.showMom(shown.chair);
  view_.showPhom(shown.chair, toDistinctCards(shown.cards));
}

void TalaController::taiLuot(const TalaCmdReceiveChair& tai) {
  if (validChair(tai.chair)) view_.showTai(tai.chair);
}

void TalaController::notifySpendCard(const TalaCmdReceiveSpendCard& spent) {
  // A refused lay-off does not say of which card: each may be laid off again.
  if (spent.errorCode != 0) {
    layingOff_.clear();
    return view_.offerOwnTurnAgain();
  }
  const MaybeCard card = Card::fromId(spent.card);
  const MaybeCard target = Card::fromId(spent.targetFirstCard);
  // Releases only this card, since other lay-offs may still be out. It comes before the checks
  // below, so that an unusable target does not keep the card pending.
  if (card && seating_.isOwn(spent.chair)) std::erase(layingOff_, *card);
  if (!validChair(spent.chair) || !validChair(spent.targetChair) || !card || !target) return;
  view_.spendCard(spent.chair, *card, spent.targetChair, *target);
}

void TalaController::requestShowPhom(const TalaCmdReceiveRequestShowPhom& request) {
  if (!validChair(request.chair)) return;
  settleMoves();
  view_.requestShowPhom(request.chair, request.seconds, request.hasNoMeld);
  // Without a meld the hand is not laid open, and the view gets only the request.
  if (request.hasNoMeld) return;
  std::vector<MaybeCard> hand = toCards(request.hand);
  if (hand.size() > Card::kDeckSize) hand.resize(Card::kDeckSize);
  view_.setFullHandCard(request.chair, hand, request.isLeftOut);
}

void TalaController::requestSpendCard(const TalaCmdReceiveRequestSpendCard& request) {
  if (!validChair(request.chair)) return;
  settleMoves();
  view_.requestSpendCard(request.chair, request.seconds);
}

// The delayed payment carries its own copy of the changes, as the message need not last until
// then.
void TalaController::notifyU(const TalaCmdReceiveNotifyU& u) {
  if (!validChair(u.winner)) return;
  log::debug("all card {}", u.cards.size());
  view_.showPhom(u.winner, toDistinctCards(u.cards));
  view_.showU(u.winner, u.isPerfect, validChair(u.denChair) ? u.denChair : kNoSeat);
  // The money waits for the celebration. It is paid to whoever still plays by then.
  view_.scheduleOnce(kUMoneyStep, kUMoneyDelay, [this, changes = u.changes] { payU(changes); });
}

// Looks at the seating at the time of payment, not of the win. A chair that no longer plays, or
// has no entry in the list, is skipped.
void TalaController::payU(const std::vector<Gold>& changes) {
  for (int chair = 0; chair < kChairCount; ++chair) {
    if (chair < std::ssize(changes) && seating_.getStatus(chair) == SeatStatus::Playing) {
      view_.updateMoney(chair, changes[chair]);
    }
  }
}

// Has to be handled before notifyGameEnd, which turns playing chairs into seated ones; only
// playing chairs have their money updated here.
void TalaController::notifyGameResult(const TalaCmdReceiveGameResult& result) {
  for (int chair = 0; chair < kChairCount; ++chair) {
    if (chair < std::ssize(result.changes) && seating_.getStatus(chair) == SeatStatus::Playing) {
      view_.updateMoney(chair, result.changes[chair]);
    }
  }
  view_.showGameResult(result.ranks, result.hasNoMeld);
}

// The flag falls first, because the start button and the waiting label depend on it. Leavers are
// removed before the loop, which would otherwise seat them again for the next game.
void TalaController::notifyGameEnd() {
  isGameRunning_ = false;
  settleRequests();
  settleMoves();
  vacateLeavers();
  for (int chair = 0; chair < kChairCount; ++chair) {
    if (seating_.hasPlayer(chair)) seating_.setStatus(chair, SeatStatus::Seated);
  }
  view_.gameEnd();
  updateStartButton();
  updateWaitingLabel();
  view_.showWatchingLabel(false);
  view_.showWaitNewgameLabel(false);
  view_.leaveIfAsked();
}

// A draw and an eat are the same request, so that a turn takes one card.
void TalaController::sendGetCard(int source) { sendOnce(TalaCmdSendGetCard(source)); }

void TalaController::sendThrowCard(Card card) { sendOnce(TalaCmdSendThrowCard(card.id())); }

// All melds go out as one flat list of ids in a single request, so a show is accepted or refused
// as a whole.
void TalaController::sendNotifyShowPhom(const std::vector<Card>& cards) {
  std::vector<int> ids;
  ids.reserve(cards.size());
  for (const Card card : cards) ids.push_back(card.id());
  sendOnce(encode<TalaCmdSendShowPhom>(seating_.getOwnChair(), ids));
}

// Several lay-offs may be out at once, one for each card. The card is noted only after maySend has
// agreed, since a card noted but not sent would wait for an answer that cannot come.
bool TalaController::sendSpendCard(Card card, int targetChair, Card targetFirstCard) {
  if (isLayingOff(card) || !maySend()) return false;
  layingOff_.push_back(card);
  send(TalaCmdSendSpendCard(seating_.getOwnChair(), card.id(), targetChair, targetFirstCard.id()));
  return true;
}

// The server keeps a player at the table after a game only when asked to.
void TalaController::sendKeepConnectAfterGame() { sendKeepConnect(); }

void TalaController::sendViewInfo() { send(CmdSendRequestViewInfo()); }

bool TalaController::isStartOffered() const {
  return seating_.isOwner() && seating_.getOwnStatus() == SeatStatus::Seated && !isGameRunning_ &&
         seating_.countSeated() >= kLeastPlayers;
}

void TalaController::updateStartButton() { view_.updateStartButton(mayAskToStart()); }

void TalaController::setLeftChair(bool hasLeft) {
  hasLeftChair_ = hasLeft;
  view_.enableChat(!hasLeft);
}

// Releases the three moves that go through sendOnce by their command, and the lay-offs by emptying
// their list, as those are tracked by card.
void TalaController::settleMoves() {
  for (const PhomCommand move : {PhomCommand::GetCard, PhomCommand::ThrowCard, PhomCommand::ShowPhom}) answered(move);
  layingOff_.clear();
}

bool TalaController::isRefused(const CPacket& answer, CommandId move) {
  if (answer.errorCode == 0) return false;
  // The release comes first: as long as the move is awaited, sendOnce would hold back a second
  // try.
  answered(move);
  view_.offerOwnTurnAgain();
  return true;
}

void TalaController::updateWaitingLabel() {
  // With two seated the owner may already be offered the start, yet the label stays until a third
  // sits down.
  if (!isGameRunning_) view_.showWaitingLabel(seating_.countSeated() < kFullEnough);
}

// Both the reconnect and the watcher's view come through here, so their cards pass the same
// checks.
void TalaController::restoreChair(int chair, const st_Card& cards) {
  view_.pushViewInfo(chair, checkChairCards(cards));
}

}  // namespace cardhall
