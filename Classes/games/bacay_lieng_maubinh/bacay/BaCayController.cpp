/*
 * Keeps one table's state in step with the server: handlers for its messages update room_, the
 * seats and two flags, then tell the view what to show, while the send methods carry the player's
 * choices out. After a bet or a pot request, sendOnce() holds back a repeat until notiPlayerBet(),
 * notiPlayerJoinChicken() or notiBetError() reports the answer. infoTableReconnect() rebuilds the
 * table from a single message, and its steps depend on their order. The dealer is kept as a valid
 * chair or as kNoSeat.
 */
#include "games/bacay_lieng_maubinh/bacay/BaCayController.h"

#include <random>

#include "com/security/network/SocketEV.h"
#include "core/media/SoundManager.h"
#include "games/bacay_lieng_maubinh/bacay/view/BaCayGameView.h"
#include "ui/dialogs/DialogUtil.h"

namespace cardhall {
namespace {

using Status = BaCaySideBet::Status;

constexpr int kTestWinner = 3;

constexpr BettingRules kRules{.chairCount = kBaCayChairCount, .watchesFromCountdown = false, .hasOwnerMark = false};

std::vector<MaybeCard> toHand(const std::vector<int>& ids) {
  std::vector<MaybeCard> hand = toCards(ids);
  if (hand.size() > kBaCayHandSize) hand.resize(kBaCayHandSize);
  return hand;
}

std::optional<int> upTo(int highest, int number) {
  return number >= 0 && number <= highest ? std::optional(number) : std::nullopt;
}

std::optional<int> toLevel(int index) { return upTo(kBaCaySideBetLevelCount - 1, index); }

// An unknown number becomes status 0 instead of an enum value without a name. Lapsed is taken as
// the highest, so a status added after it would be turned into 0 too.
Status toSideBetStatus(int number) {
  return static_cast<Status>(upTo(static_cast<int>(Status::Lapsed), number).value_or(0));
}

}  // namespace

BaCayController::BaCayController(BaCayGameView& view) : BettingController(view, kRules), view_(view) {}

bool BaCayController::sendBet(Gold amount) { return sendOnce(BaCaySendBet(amount)); }

bool BaCayController::sendJoinChicken() { return sendOnce(BaCaySendJoinChicken()); }

void BaCayController::sendShowMyCard() { sendToServer(BaCaySendShowMyCard()); }

// The message takes the level before the chair, the reverse of this method, and both are ints.
void BaCayController::sendInviteBetExtra(int chair, int level) { sendToServer(BaCaySendInviteBetExtra(level, chair)); }

void BaCayController::sendResponseInviteBetExtra(int chair, bool accepts) {
  sendToServer(BaCaySendResponseBetExtra(accepts, chair));
}

// Readiness is sent with the own seat's cards; without an own seat nothing goes out.
void BaCayController::requestReady(bool isReady) {
  if (!isReady) return sendToServer(BaCaySendUnready());
  if (const auto own = seatAt(seating_.getOwnChair())) sendToServer(encode<BaCaySendReady>(own->getnCards()));
}

Ref<BaCayDeck> BaCayController::seatAt(int chair) const { return view_.getPlayerByChair(chair); }

void BaCayController::joinRoomSuccess(const CmdReceiveJoinRoomSuccess& join) {
  // Steps still pending from before must not run on the table that is about to be set up.
  view_.cancelDelayedSteps();
  BettingController::joinRoomSuccess(join);
  buildTestRecords();
}

void BaCayController::buildTestRecords() {
  std::mt19937 random(std::random_device{}());
  // Each join starts the made-up players over from the first.
  testStep_ = 0;
  testJoins_ = makeTryOutJoins();
  testStart_.playsByChair.assign(kBaCayChairCount, true);
  testContest_.winner = kTestWinner;
  testContest_.draws.clear();
  for (int chair = 0; chair < kBaCayChairCount; ++chair) {
    if (std::uniform_int_distribution(0, 2)(random) > 0) testContest_.draws.push_back({.chair = chair, .card = chair});
  }
}

void BaCayController::nextStep() {
  if (testStep_ < testJoins_.size()) notiUserJoinRoom(testJoins_[testStep_++]);
}

void BaCayController::testStartGame() {
  setGameState(GameState::Playing);
  view_.resetTableStt();
}

void BaCayController::userExitRoom(const CmdReceiveUserExitRoom& exit) {
  if (!seating_.validChair(exit.seat)) return;
  // Cleared before the base class handles the exit, so that getDealer() no longer names the one
  // who leaves.
  if (exit.seat == room_.dealer) room_.dealer = kNoSeat;
  BettingController::userExitRoom(exit);
  if (!isPlaying()) view_.showStt(getGameState());
}

void BaCayController::setRoomInfo(const BaCayReceiveRoomInfo& message) {
  // Must come before room_ is overwritten, since moveDealer() reads the previous dealer from it.
  moveDealer(message.info.dealer);
  room_ = message.info;
  // The copy above brought the unchecked chair back in, so it is checked again.
  room_.dealer = checkedChair(room_.dealer);
  room_.potStake = std::max<Gold>(room_.potStake, 0);
  view_.updateRoomInfo();
}

void BaCayController::moveDealer(int chair) {
  const int previous = std::exchange(room_.dealer, checkedChair(chair));
  view_.moveDealer(previous, room_.dealer);
}

void BaCayController::receiveViewInfo(const BaCayCmdRRequestViewInfo& table) {
  if (!table.hasData) return;
  view_.setTime(table.seconds);
  view_.setPot(table.pot);
  view_.showTitle(static_cast<BaCayPhase>(table.phase));
  for (const auto& deck : table.decks) restoreDeck(deck);
}

void BaCayController::infoTableReconnect(const BaCayCmdRInfoTableReconnect& table) {
  using Game = BaCayCmdRInfoTableReconnect::Game;
  const GameState state = table.game == Game::Running ? GameState::Revealing : GameState::TooFewPlayers;
  const auto phase = static_cast<BaCayPhase>(table.phase);
  const auto found = std::ranges::find(table.decks, table.ownChair, &st_BaCayDeckInfo::chair);
  // If the list has no deck for the own chair, a default one stands in, which has no bet.
  const st_BaCayDeckInfo own = found == table.decks.end() ? st_BaCayDeckInfo{} : *found;

  resumeGameState(state, table.game == Game::Running);
  room_.dealer = checkedChair(table.dealer);
  room_.sideBetLevels = table.sideBetLevels;
  // Both flags are set before the decks are restored: restoreSideBet() reads hasBet_ and adds to
  // isInvited_.
  hasBet_ = own.bet.has_value();
  isInvited_ = false;

  view_.cancelDelayedSteps();
  view_.clearTable();
  enterTable(table.bet, table.tableNumber);
  // Seats come before the decks, because restoreDeck() skips a chair that has no seat.
  seatEveryone(table.ownChair, table.seatStatuses, table.players);
  view_.setTime(table.seconds);
  view_.setDealer(room_.dealer);
  view_.showTitle(phase);
  for (const auto& deck : table.decks) {
    restoreDeck(deck);
    restoreSideBet(deck, phase);
  }
  view_.setPot(table.pot);
  resumePhase(table, own);

  if (table.game != Game::JustEnded) return;
  for (const int chair : seating_.getChairs(SeatStatus::Playing)) view_.setReady(chair, true);
  endGame();
  // Sets the chosen state again, whatever endGame() has made of it.
  setGameState(state);
}

void BaCayController::restoreDeck(const st_BaCayDeckInfo& deck) {
  const auto seat = seatAt(deck.chair);
  if (!seat) return;
  seat->layCards(toHand(deck.cards));
  // Only shown: unlike in notiPlayerBet(), payStake() is not called, so a restored bet is not
  // charged again.
  if (deck.bet) seat->showBet(*deck.bet);
  if (deck.hasJoinedPot) seat->joinChicken();
  if (deck.isFaceUp) seat->showCard();
}

// Restores the side bet with one other player; the own chair has none. With the own bet placed, an
// offer is shown only during Betting, and an agreed side bet only during Peeking or Result, so an
// offer still unanswered in Peeking is not. Before the own bet, offers stay hidden and are noted
// in isInvited_ for notiPlayerBet().
void BaCayController::restoreSideBet(const st_BaCayDeckInfo& deck, BaCayPhase phase) {
  const auto seat = seatAt(deck.chair);
  if (!seat || seating_.isOwn(deck.chair)) return;
  const Status status = toSideBetStatus(deck.sideBetStatus);
  seat->getSideBet().setBetExtraStatus({status, toLevel(deck.sideBetLevel)});
  if (hasBet_) {
    const bool isBettingOver = phase == BaCayPhase::Peeking || phase == BaCayPhase::Result;
    const bool isOpenOffer = phase == BaCayPhase::Betting && status == Status::Invited;
    view_.showBetExtra(isOpenOffer || (isBettingOver && status == Status::Agreed), false);
  } else {
    seat->getSideBet().hideBetExtraView();
    isInvited_ |= status == Status::Invited;
  }
}

void BaCayController::resumePhase(const BaCayCmdRInfoTableReconnect& table, const st_BaCayDeckInfo& own) {
  switch (static_cast<BaCayPhase>(table.phase)) {
    case BaCayPhase::Betting:
      // The dealer places no bet, so only another player without one goes back to betting.
      if (!hasBet_ && !isDealer()) return view_.betStart(table.seconds);
      return view_.showChickenBtn(!own.hasJoinedPot, !isDealer());
    case BaCayPhase::Peeking:
      // The own deck holds only placeholders while it is face down, so the hand comes from
      // ownCards.
      if (!own.isFaceUp) view_.showNanBai(toHand(table.ownCards));
      return;
    case BaCayPhase::Over: view_.clearTable(); return view_.reloadAllPlayer();
    default: return view_.clearTable();
  }
}

void BaCayController::thiChuong(const BaCayReceiveThiChuongResult& contest) {
  beginGame(contest.playsByChair);
  // Set without moveDealer(), so the view is handed only the draws here.
  room_.dealer = checkedChair(contest.winner);
  std::vector<BaCayGameView::Draw> draws;
  for (const auto& draw : contest.draws) draws.push_back({draw.chair, Card::fromId(draw.card)});
  view_.thiChuong(draws);
}

// The start button is the dealer's.
void BaCayController::changeDealer(const BaCayReceiveChangeDealer& change) {
  // The dealer moves first, because mayStart() depends on who it is.
  moveDealer(change.chair);
  view_.updateBtnStart();
}

void BaCayController::startGame(const BaCayCmdRStartGame& start) {
  beginGame(start.playsByChair);
  // Stored before the ruler is updated, as the view can read the cap through getBetLimits().
  room_.limits.cap = start.betCap;
  view_.updateBetRuler();
  view_.startGame();
}

void BaCayController::betStart(const BaCayReceiveBetStart& start) {
  // Both flags belong to one betting round; a leftover hasBet_ would keep notiInviteBetExtra()
  // from noting new offers.
  hasBet_ = false;
  isInvited_ = false;
  view_.betStart(start.seconds);
}

void BaCayController::notiPlayerBet(const BaCayReceivePlayerBet& bet) {
  if (seating_.isOwn(bet.chair)) {
    answered(BaCayCommand::Bet);
    // From here on offers need no noting; those that came earlier are opened below if isInvited_
    // is set.
    hasBet_ = true;
    view_.showChickenBtn(true, true);
    view_.showBetExtra(false, false);
    if (isInvited_) view_.openSideBetsIfAffordable();
  }
  if (const auto seat = seatAt(bet.chair)) {
    SoundManager::playGetChip();
    seat->showBet(bet.amount);
    seat->payStake(bet.amount);
  }
}

void BaCayController::notiBetError(const BaCayReceiveBetError& refusal) {
  // The refusal does not say of which; only one of the two can be out at a time.
  answered(BaCayCommand::Bet);
  answered(BaCayCommand::JoinChicken);
  // Comes after both releases, so that the buttons are refreshed with neither request pending.
  view_.updateStakeButtons();
  if (refusal.error == BaCayReceiveBetError::Error::TooLittleGold) showMessage("t_m2");
  if (refusal.error == BaCayReceiveBetError::Error::BadAmount) showMessage("t_m3");
}

void BaCayController::notiPlayerJoinChicken(const BaCayReceiveJoinChicken& join) {
  if (seating_.isOwn(join.chair)) answered(BaCayCommand::JoinChicken);
  view_.notiPlayerJoinChicken(join.chair, join.pot);
}

void BaCayController::notiInviteBetExtra(const BaCayReceiveInviteBetExtra& invitation) {
  const auto seat = seatAt(invitation.chair);
  const auto level = toLevel(invitation.level);
  if (!seat || !level) return;
  seat->getSideBet().setBetExtraStatus({Status::Invited, level});
  // Noted only while the own bet is missing; |= keeps an earlier offer from being forgotten.
  isInvited_ |= !hasBet_;
}

void BaCayController::notiResponeBetExtra(const BaCayReceiveResponseBetExtra& response) {
  const auto seat = seatAt(response.chair);
  if (!seat) return;
  if (!response.isAccepted) {
    seat->getSideBet().setBetExtraStatus({});
    return seat->getSideBet().showBetExtraView();
  }
  seat->getSideBet().setBetExtraStatus({Status::Agreed, response.level});
  // Both sides stake the same: with levels of 1000 and 2000, level 1 takes 2000 from each.
  for (const auto& payer : {seatAt(seating_.getOwnChair()), seat}) {
    if (payer) payer->payStake(getGoldBetExtra(response.level));
  }
}

void BaCayController::receiveCard(const BaCayReceivePlayerCard& hand) {
  view_.receiveCard(toHand(hand.cards), hand.seconds);
}

void BaCayController::notiPlayerShowCard(const BaCayReceivePlayerShowCard& hand) {
  const auto seat = seatAt(hand.chair);
  if (!seat) return;
  seat->setCardValue(toHand(hand.cards));
  seat->showCard();
}

void BaCayController::notiGameResult(const BaCayNotifyGameResult& result) {
  const BaCayMoney money(room_.feePercent);
  const auto mark = static_cast<BaCayDealerMark>(result.dealerMark);
  // The dealer counts as a winner unless the mark is Lost or PaidEveryone, and points outside 0 to
  // kBaCayTopPoints become none.
  const BaCayHandResult dealer{.chair = result.dealer,
                               .won = mark != BaCayDealerMark::Lost && mark != BaCayDealerMark::PaidEveryone,
                               .points = upTo(kBaCayTopPoints, result.dealerPoints),
                               .payout = money.forDealer(result.dealerChange)};
  std::vector<BaCayHandResult> players;
  for (const auto& player : result.players) {
    if (players.size() == kBaCayChairCount) break;
    players.push_back({.chair = player.chair,
                       .won = player.won,
                       .points = upTo(kBaCayTopPoints, player.points),
                       .payout = money.forPlayer(player.bet, player.won, player.multiplier)});
  }
  view_.gameResult(dealer, mark, players);
  if (const auto win = money.forPot(result.pot, room_.potStake)) view_.announcePotWin(result.potWinner, *win);
}

void BaCayController::notiBetExtraResult(const BaCayReceiveBetExtraResult& message) {
  if (!message.results.empty()) view_.announceSideBets(BaCayMoney(room_.feePercent).forSideBets(message.results));
}

void BaCayController::updatePlayerData(const BaCayReceiveUpdatePlayerData& update) {
  // The server's figure includes what is still to be announced.
  view_.cancelAnnouncements();
  if (const auto seat = seatAt(update.chair)) seat->getProfile().setChip(update.gold, false);
}

void BaCayController::endGame() {
  // Done before the base class ends the game: a dealer whose seat has emptied must not stay on for
  // the next one.
  if (seating_.getStatus(room_.dealer) == SeatStatus::Left) room_.dealer = kNoSeat;
  BettingController::endGame();
  view_.showStt(std::nullopt);
}

}  // namespace cardhall
