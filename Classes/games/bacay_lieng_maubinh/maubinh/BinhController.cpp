/*
 * Turns the server's messages about a Binh game into calls on view_, and the player's declarations
 * into commands. A game runs from startGame through declared and requestSendCards to notiEndCards,
 * then the comparison messages, then sumary. A watcher and a returning player both go through
 * restoreGame, which rebuilds the table from a snapshot. Sending a hand relies on the record of
 * awaited answers: sendOnce holds back while one is out, and answered clears it.
 */
#include "games/bacay_lieng_maubinh/maubinh/BinhController.h"

#include <algorithm>
#include <numeric>

#include "games/bacay_lieng_maubinh/maubinh/view/BinhGameView.h"

namespace cardhall {
namespace {

constexpr int kChairCount = 4;
constexpr BettingRules kRules{.chairCount = kChairCount, .watchesFromCountdown = true, .hasOwnerMark = true};

constexpr int kTryOutFirstCard = 2;
constexpr int kTryOutSeconds = 50;

std::optional<MBChi> toChi(int number) {
  const auto chi = static_cast<MBChi>(number);
  // Checked against the known list, so an unknown number becomes nullopt and callers skip it.
  return std::ranges::count(kMBChis, chi) > 0 ? std::optional(chi) : std::nullopt;
}

// A number that is no kind gets no badge.
MBHandKind toHandKind(int number) {
  using enum MBHandKind;
  constexpr std::array kMarked{SanhRong, BaThung, BaSanh, SauDoi, Fouled, RongCuon};
  const auto kind = static_cast<MBHandKind>(number);
  return std::ranges::count(kMarked, kind) > 0 ? kind : Ordinary;
}

}  // namespace

BinhController::BinhController(BinhGameView& view) : BettingController(view, kRules), view_(view) {}

void BinhController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  // Emptied before the base class fills the table, so that nothing of an earlier game stays under
  // the new one.
  view_.clearTable();
  BettingController::joinRoomSuccess(join);
}

void BinhController::receiveViewInfo(const MBCmdRViewInfo& info) {
  std::vector<int> chairs;
  for (int chair = 0; chair < seating_.getChairCount(); ++chair) {
    // Chairs are taken from the plays list, not from the seat status, so a chair marked as
    // watching can still be dealt a hand here.
    if (!entryFor(info.plays, chair)) continue;
    chairs.push_back(chair);
    if (toSeatStatus(entryFor(info.statuses, chair)) == SeatStatus::Watching) view_.setUserView(chair);
  }
  restoreGame(info.game, chairs);
  view_.resetTableStt();
}

void BinhController::infoTableReconnect(const MBCmdRInfoTableReconnect& snapshot) {
  view_.clearTable();
  enterTable(snapshot.bet, snapshot.tableNumber);
  setFeePercent(snapshot.feePercent);
  seatEveryone(snapshot.ownChair, snapshot.statuses, snapshot.players);
  setOwner(snapshot.ownerChair);

  // Both phases of a running game resume as Revealing; any other phase resumes as waiting for
  // players.
  const bool isRunning = snapshot.game.phase == MBPhase::Arranging || snapshot.game.phase == MBPhase::Comparing;
  resumeGameState(isRunning ? GameState::Revealing : GameState::TooFewPlayers, isRunning);
  view_.resetTableStt();
  // Reads the seat statuses, so it must follow seatEveryone.
  restoreGame(snapshot.game, seating_.getChairs(SeatStatus::Playing));
  requestNotifyReconnted();
}

void BinhController::restoreGame(const MBProgress& game, const std::vector<int>& chairs) {
  const bool isComparing = game.phase == MBPhase::Comparing;
  for (const int chair : chairs) {
    view_.dealCard(toCards(entryFor(game.hands, chair)), chair);
    if (game.phase == MBPhase::Arranging) view_.setReady(chair, entryFor(game.isReady, chair));
    for (const MBChi chi : kMBChis) {
      // While comparing, what has already been compared lies open: with comparedChi at 2, each chi
      // numbered 2 or lower is turned up.
      if (isComparing && static_cast<int>(chi) <= game.comparedChi) view_.openChiIdx(chair, chi);
    }
    view_.updateMaubinh(chair, toHandKind(entryFor(game.kinds, chair, static_cast<int>(MBHandKind::Ordinary))));
  }
  // The countdown belongs to arranging alone, and the closing of the game to comparing alone.
  if (game.phase == MBPhase::Arranging) view_.showCountdown(game.seconds);
  if (isComparing) view_.notiEndGame();
}

void BinhController::startGame(const MBCmdRStartGame& start) {
  beginGame(start.plays);
  view_.startGame(start.seconds, toCards(start.cards));
}

void BinhController::declared(const MBCmdRReady& notice, MBCommand command, bool isReady) {
  // Only the one who asked hears of a refusal, whatever chair it names.
  const bool isRefusal = notice.errorCode != 0;
  // A refusal settles the wait but changes no ready mark. Another chair's notice does the reverse:
  // it sets that chair's mark and leaves the player's own wait alone.
  if (isRefusal || seating_.isOwn(notice.chair)) answered(command);
  if (!isRefusal) setReady(notice.chair, isReady);
  view_.holdWhileAwaited();
}

// The server asks for the hand outright, so it is sent even if a declaration is still on its way.
void BinhController::requestSendCards() {
  // Clears the wait for Ready first; otherwise sendOnce would hold the hand back.
  answered(MBCommand::Ready);
  view_.setReady(seating_.getOwnChair(), true);
  requestReady(true);
}

void BinhController::notiEndCards(const MBCmdREndCards& hand) {
  // The player's own hand already lies on the table as arranged, so only other playing chairs are
  // dealt theirs.
  if (seating_.getStatus(hand.chair) == SeatStatus::Playing && !seating_.isOwn(hand.chair)) {
    view_.dealCard(toCards(hand.cards), hand.chair);
  }
  setGameState(GameState::Revealing);
  view_.notiEndGame();
}

void BinhController::sobai(const MBCmdRSoBai& announcement) { view_.compareBai(announcement.isAboutSpecialHands); }

void BinhController::showChiIndex(const MBCmdRShowChiIndex& index) {
  if (const auto chi = toChi(index.chi)) view_.showChiIdx(*chi);
  if (index.chi == kMBAfterLastChi) view_.removeAllCompareChiEffect();
}

void BinhController::compareChi(const MBCmdRCompareChi& comparison) {
  // This number is no chi but the sign that the comparison is through, so it clears the effects.
  if (comparison.chi == kMBAfterLastChi) return view_.removeAllCompareChiEffect();
  if (const auto chi = toChi(comparison.chi)) {
    // The result is held to -1, 0 or 1, so a 3 reaches the view as 1.
    view_.compareChi(*chi, comparison.amount, std::clamp(comparison.result, -1, 1), comparison.chairA,
                     comparison.chairB);
  }
}

void BinhController::xapbai(const MBCmdRXapBai& scoop) { view_.xapChi(scoop.chair, scoop.amounts); }

void BinhController::sumary(const MBCmdRSummary& summary) {
  view_.summary();
  for (const int chair : seating_.getChairs(SeatStatus::Playing)) {
    const Gold amount = entryFor(summary.amounts, chair);
    // The view gets the full amount and what is left after the fee, which is taken from gains
    // only. At 5 percent a gain of 1000 leaves 950, while a loss of 1000 stays whole.
    view_.settle(chair, amount, amount > 0 ? amount * (100 - getFeePercent()) / 100 : amount);
  }
}

void BinhController::requestReady(bool isReady) {
  if (!isReady) {
    sendOnce(CmdSendUnready());
    return;
  }
  const MBPlayerCardLogic hand = view_.getOwnHand();
  // An incomplete hand sends nothing, and no answer is then awaited.
  if (hand.isComplete()) sendOnce(encode<MBCmdSReady>(hand.allCards().cards()));
}

void BinhController::testStartGame() {
  // Starts a game locally with every chair playing and a hand of consecutive card ids from 2
  // upward, in place of a start message.
  beginGame(std::vector(kChairCount, true));
  view_.showStt(std::nullopt);
  std::vector<int> ids(MBGroupCardLogic::kHandSize);
  std::iota(ids.begin(), ids.end(), kTryOutFirstCard);
  view_.startGame(kTryOutSeconds, toCards(ids));
  view_.resetTableStt();
}

}  // namespace cardhall
