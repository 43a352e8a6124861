/*
 * Referees a card game in which each punter bets against the dealer and may also join a common pot
 * and make side bets with other punters. startGame() finds a dealer, then the room's timers lead
 * through deal(), closeBetting(), showDown() and finish(). Players' requests and bots' timers
 * reach the same methods, so bet(), joinPot(), invite() and answer() check phase_ themselves.
 * Stakes leave the gold as they are placed; the settlement therefore gives a winner the stake back
 * too and charges a loser only what exceeds it.
 */
#include "sandbox/games/BaCayReferee.h"

#include <algorithm>
#include <utility>

namespace cardhall::sandbox {
namespace {

enum class Command {
  Invite = 3300,
  ShowCards = 3301,
  JoinPot = 3302,
  Bet = 3303,
  OwnCards = 3304,
  BettingStarts = 3305,
  SeatGold = 3306,
  Answer = 3307,
  SideBetResults = 3308,
  Settings = 3309,
  Contest = 3310,
  NewDealer = 3311,
  Result = 3312,
  BetRefused = 3313,
};

enum class BetRefusal { TooLittleGold = 1, BadAmount = 2 };
enum class DealerMark { Ordinary = 0, Lost = 1, PaidEveryone = 2, BeatEveryone = 3 };
// How the player sees a side bet with another seat.
enum class SideBetLook { None = 0, Offered = 1, Invited = 2, Agreed = 3, Lapsed = 4 };

constexpr int kNobody = 255;
constexpr int kGameRunning = 1;
constexpr int kGameJustEnded = 2;
constexpr int kTenPoints = 10;
constexpr int kCardsCounted = 9;

constexpr double kContestSeconds = 3.5;
constexpr double kNewDealerSeconds = 1;
constexpr int kBettingSeconds = 12;
// Once everyone has bet, for the pot and the side bets.
constexpr double kAfterLastBet = 4;
constexpr int kPeekingSeconds = 12;
constexpr double kAfterLastShown = 1;
// A client announces the pot 2 seconds after the result and the side bets 4 seconds after it.
constexpr double kResultSeconds = 7;

constexpr int kBotInvitesPercent = 35;
constexpr int kBotAcceptsPercent = 70;
constexpr int kBotJoinsPotPercent = 50;

constexpr int id(auto code) { return static_cast<int>(code); }

// The ace above the king.
int rankOrder(Card card) { return (card.rankIndex() + Card::kRankCount - 1) % Card::kRankCount; }

// The rank decides and the suit breaks ties, so no two different cards are equal. With 13 ranks
// and 4 suits, the ace has rank 12 and the king 11, which puts the aces at 48 to 51 and the kings
// at 44 to 47.
int cardOrder(Card card) { return rankOrder(card) * Card::kSuitCount + card.suitIndex(); }

}  // namespace

std::unique_ptr<Referee> makeBaCayReferee(Room& room) { return std::make_unique<BaCayReferee>(room); }

// Ace to nine count 1 to 9, the higher ranks nothing. A sum that ends in 0 becomes ten, the most
// there is: 7 + 5 + king is 12 and gives 2, 4 + 6 + king gives 10, and so do three kings.
int BaCayReferee::pointsOf(const std::vector<Card>& hand) {
  int sum = 0;
  for (const Card card : hand) sum += card.rankIndex() < kCardsCounted ? card.rankIndex() + 1 : 0;
  return sum % kTenPoints == 0 ? kTenPoints : sum % kTenPoints;
}

BaCayReferee::Strength BaCayReferee::strengthOf(const std::vector<Card>& hand) {
  Strength strength{.points = pointsOf(hand)};
  for (const Card card : hand) strength.bestCard = std::max(strength.bestCard, cardOrder(card));
  // The size test keeps out an empty hand, of which all_of would be true and which has no front().
  strength.isSap = hand.size() == kHandSize &&
                   std::ranges::all_of(hand, [&](Card card) { return card.rankIndex() == hand.front().rankIndex(); });
  if (strength.isSap) strength.sapRank = rankOrder(hand.front());
  return strength;
}

int BaCayReferee::multiplierOf(const std::vector<Card>& hand) {
  // A sap is asked for first, since it may have ten points as well and then earns the larger
  // multiplier.
  const Strength strength = strengthOf(hand);
  return strength.isSap ? kMostMultiplier : strength.points == kTenPoints ? 2 : 1;
}

std::vector<int> BaCayReferee::punters() const {
  std::vector<int> seats = room_.players();
  std::erase(seats, dealer_);
  return seats;
}

// The dealer must be able to pay every bet three times over.
Gold BaCayReferee::betCap() const {
  const Gold others = std::max<Gold>(std::ssize(punters()), 1);
  const Gold affordable = (room_.gold(dealer_) - potStake()) / (kMostMultiplier * others);
  // With 10000 gold, a pot stake of 100 and three punters, the cap is 9900 / 9 = 1100. It never
  // falls below the table's bet, even when the dealer cannot afford that, or nobody could bet.
  return std::clamp<Gold>(affordable, room_.bet(), kLargestInBets * room_.bet());
}

// The gold must last for the pot stake and the table's bet lost threefold to everyone else: with
// both at 100 and four players, 100 + 3 * 100 * 3 = 1000. startGame() also asks this of kNoSeat,
// so isPlaying() must come before gold().
bool BaCayReferee::canDeal(int seat) const {
  const Gold others = std::ssize(room_.players()) - 1;
  return room_.isPlaying(seat) && room_.gold(seat) >= potStake() + kMostMultiplier * room_.bet() * others;
}

// Stakes already paid that can still be multiplied against the seat. An offer not yet agreed has
// cost nothing and does not count, nor does the pot.
Gold BaCayReferee::exposure(int seat) const {
  Gold total = hands_.at(seat).bet.value_or(0);
  for (const SideBet& sideBet : sideBets_) {
    if (sideBet.isAgreed && (sideBet.inviter == seat || sideBet.invitee == seat)) total += sideBetLevel(sideBet.level);
  }
  return total;
}

// The stake is paid now, and the rest must cover losing it and all earlier stakes threefold. With
// 1000 gold and 100 at stake already, a further 200 passes, as 800 is at least 2 * 300; a further
// 300 does not, as 700 is less than 2 * 400. A pot stake is lost only once, hence isMultiplied.
bool BaCayReferee::canCover(int seat, Gold stake, bool isMultiplied) const {
  const Gold atStake = exposure(seat) + (isMultiplied ? stake : 0);
  return room_.gold(seat) - stake >= (kMostMultiplier - 1) * atStake;
}

// Finds the pair in either direction, so two seats have at most one side bet. The pointer is good
// only until sideBets_ grows or shrinks.
BaCayReferee::SideBet* BaCayReferee::findSideBet(int a, int b) {
  const auto found = std::ranges::find_if(sideBets_, [&](const SideBet& sideBet) {
    return (sideBet.inviter == a && sideBet.invitee == b) || (sideBet.inviter == b && sideBet.invitee == a);
  });
  return found == sideBets_.end() ? nullptr : &*found;
}

const BaCayReferee::SideBet* BaCayReferee::findSideBet(int a, int b) const {
  return const_cast<BaCayReferee*>(this)->findSideBet(a, b);
}

void BaCayReferee::startGame() {
  hands_.assign(room_.seatCount(), {});
  sideBets_.clear();
  pot_ = 0;
  // A successor named in the last game who left or can no longer pay is passed over. The old
  // dealer then stays on if able, and otherwise the cards decide.
  if (!canDeal(nextDealer_)) nextDealer_ = Room::kNoSeat;
  if (nextDealer_ == Room::kNoSeat) return canDeal(dealer_) ? deal() : holdContest();
  // Cleared as it is used, so that showDown() starts its search for the next dealer from none.
  dealer_ = std::exchange(nextDealer_, Room::kNoSeat);
  room_.broadcast(Message(Command::NewDealer).byte(dealer_));
  // Time for the mark to travel.
  room_.startPhase(kNewDealerSeconds, [this] { deal(); });
}

// Each draws a card, and the highest deals.
void BaCayReferee::holdContest() {
  phase_ = Phase::Contest;
  std::vector<Card> deck = room_.shuffledDeck();
  struct Draw {
    int seat;
    Card card;
  };
  std::vector<Draw> draws;
  for (const int seat : room_.players()) draws.push_back({seat, deck.at(draws.size())});
  // Among those who can pay, when anyone can.
  dealer_ = std::ranges::max(draws, {}, [this](const Draw& draw) {
              // true ranks above false, so a low card of one who can pay beats an ace of one who
              // cannot.
              return std::pair(canDeal(draw.seat), cardOrder(draw.card));
            }).seat;
  nextDealer_ = Room::kNoSeat;

  Message message = Message(Command::Contest).byte(dealer_);
  message.list<Count::Byte>(draws, [](Message& out, const Draw& draw) { out.byte(draw.seat).byte(draw.card.id()); });
  room_.broadcast(message.list(room_.seats(), [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); }));
  room_.startPhase(kContestSeconds, [this] { deal(); });
}

void BaCayReferee::deal() {
  phase_ = Phase::Betting;
  const std::vector<std::vector<Card>> cards = room_.deal(kHandSize);
  for (const int seat : room_.players()) hands_[seat].cards = cards[seat];
  // Set once for the game, before any stake changes the dealer's gold. betCap() has already put
  // the pot stake aside, so the dealer may still join the pot later.
  cap_ = betCap();

  Message start = Message(TableCommand::GameStart).int32(dealer_).int32(0).int32(0);
  start.list(room_.seats(), [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); });
  room_.broadcast(start.int32(cap_));
  room_.broadcast(Message(Command::BettingStarts).int32(kBettingSeconds));
  room_.startPhase(kBettingSeconds, [this] { closeBetting(); });
  for (const int seat : room_.players()) {
    if (room_.isBot(seat)) planBot(seat);
  }
}

// Bots go through the same methods as people, so a plan that comes too late or breaks a rule is
// turned down there.
void BaCayReferee::planBot(int bot) {
  Dice& dice = room_.dice();
  if (bot == dealer_) {
    if (dice.chance(kBotJoinsPotPercent)) room_.after(dice.seconds(1, 5), [this, bot] { joinPot(bot); });
    return;
  }
  const double betAt = dice.seconds(1, 5);
  const Gold amount = std::min<Gold>(dice.between(1, 5) * room_.bet(), cap_);
  // The gold is read when the bet falls due, as an agreed side bet may have cost some by then.
  room_.after(betAt, [this, bot, amount] { bet(bot, std::min(amount, room_.gold(bot) / kCapDivisor)); });
  // After the bet, since joinPot() turns away a punter who has none.
  if (dice.chance(kBotJoinsPotPercent)) room_.after(betAt + dice.seconds(0.5, 2), [this, bot] { joinPot(bot); });
  // Bots offer side bets to people only: a client hears of no side bet but its own player's.
  for (const int seat : punters()) {
    if (room_.isBot(seat) || !dice.chance(kBotInvitesPercent)) continue;
    const int level = dice.between(0, 1);
    // Between seconds 2 and 9 of the 12, which leaves time for an answer unless all the bets are
    // in early.
    room_.after(dice.seconds(2, kBettingSeconds - 3), [this, bot, level, seat] { invite(bot, level, seat); });
  }
}

void BaCayReferee::onRequest(int seat, Request& request) {
  MessageBuffer& in = request.payload;
  switch (request.as<Command>()) {
    case Command::Bet: return bet(seat, in.getLong());
    case Command::JoinPot: return joinPot(seat);
    case Command::Invite: {
      // Read into a variable first: C++ does not set the order in which arguments are evaluated,
      // and the fields must be read in the order they were sent. The same holds for accepts below.
      const int level = in.getInt();
      return invite(seat, level, in.getByte());
    }
    case Command::Answer: {
      const bool accepts = in.getBool();
      return answer(seat, in.getInt(), accepts);
    }
    case Command::ShowCards:
      // reveal() has no checks of its own, so a late or second request must stop here.
      if (phase_ == Phase::Peeking && room_.isPlaying(seat) && !hands_[seat].isShown) reveal(seat);
      return;
    default: return;
  }
}

void BaCayReferee::bet(int seat, Gold amount) {
  if (phase_ != Phase::Betting || !isPunter(seat) || hands_[seat].bet) return;
  const auto refuse = [&](BetRefusal why) { room_.send(seat, Message(Command::BetRefused).byte(0).byte(id(why))); };
  if (amount < room_.bet() || amount > cap_) return refuse(BetRefusal::BadAmount);
  if (!canCover(seat, amount)) return refuse(BetRefusal::TooLittleGold);

  room_.addGold(seat, -amount);
  hands_[seat].bet = amount;
  room_.broadcast(Message(Command::Bet).int64(amount).byte(seat));
  const std::vector<int> waiting = punters();
  const bool haveAllBet = std::ranges::all_of(waiting, [this](int punter) { return hands_[punter].bet.has_value(); });
  // Only ever shortens the phase: with 7 seconds left it ends in 4, with 3 left it stays as it is.
  if (haveAllBet && room_.secondsLeft() > kAfterLastBet) room_.startPhase(kAfterLastBet, [this] { closeBetting(); });
}

// A punter joins after betting; the dealer at any time.
void BaCayReferee::joinPot(int seat) {
  if (phase_ != Phase::Betting || !room_.isPlaying(seat)) return;
  Hand& hand = hands_[seat];
  if (hand.isInPot || (seat != dealer_ && !hand.bet)) return;
  if (!canCover(seat, potStake(), false)) {
    return room_.send(seat, Message(Command::BetRefused).byte(0).byte(id(BetRefusal::TooLittleGold)));
  }
  room_.addGold(seat, -potStake());
  hand.isInPot = true;
  pot_ += potStake();
  room_.broadcast(Message(Command::JoinPot).byte(seat).int64(pot_));
}

void BaCayReferee::invite(int seat, int level, int invitee) {
  const bool isValid = phase_ == Phase::Betting && isPunter(seat) && isPunter(invitee) && seat != invitee &&
                       level >= 0 && level < std::ssize(kSideBetLevelsInBets);
  if (!isValid) return;
  if (SideBet* existing = findSideBet(seat, invitee)) {
    // One answers an offer by accepting it, not by making one.
    if (existing->isAgreed || existing->inviter != seat) return;
    existing->level = level;
  } else {
    sideBets_.push_back({.inviter = seat, .invitee = invitee, .level = level});
  }
  room_.send(invitee, Message(Command::Invite).int32(level).byte(seat));
  if (!room_.isBot(invitee)) return;

  // By then the offer may be agreed or gone, so it is looked up again and no pointer is kept.
  room_.after(room_.dice().seconds(1, 2.5), [this, seat, invitee] {
    const SideBet* offer = findSideBet(seat, invitee);
    if (phase_ != Phase::Betting || !offer || offer->isAgreed || offer->inviter != seat) return;
    const bool mayAccept = room_.dice().chance(kBotAcceptsPercent);
    // Otherwise the offer may just lapse.
    if (mayAccept || room_.dice().chance(50)) answer(invitee, seat, mayAccept);
  });
}

void BaCayReferee::answer(int seat, int inviter, bool accepts) {
  SideBet* offer = findSideBet(seat, inviter);
  if (phase_ != Phase::Betting || !offer || offer->isAgreed || offer->invitee != seat) return;
  const Gold stake = sideBetLevel(offer->level);
  // Checked anew for both, as either may have spent gold since the offer. If one cannot pay, an
  // acceptance reaches the inviter as a refusal, and the offer is removed so that either may make
  // a new one.
  if (accepts && canCover(seat, stake) && canCover(inviter, stake)) return agree(*offer);
  room_.send(inviter, Message(Command::Answer).byte(seat).flag(false));
  std::erase_if(sideBets_, [&](const SideBet& sideBet) { return &sideBet == offer; });
}

void BaCayReferee::agree(SideBet& sideBet) {
  // From here on invite() no longer changes the level, so settleSideBets() finds the stake that
  // was paid here.
  sideBet.isAgreed = true;
  for (const int seat : {sideBet.inviter, sideBet.invitee}) room_.addGold(seat, -sideBetLevel(sideBet.level));
  room_.send(sideBet.inviter, Message(Command::Answer).byte(sideBet.invitee).flag(true).byte(sideBet.level));
  room_.send(sideBet.invitee, Message(Command::Answer).byte(sideBet.inviter).flag(true).byte(sideBet.level));
}

void BaCayReferee::closeBetting() {
  // The smallest bet for whoever has not chosen, where it can be paid.
  for (const int seat : punters()) {
    // A punter who cannot pay it plays on without a bet, which counts as 0 in showDown().
    if (!hands_[seat].bet && canCover(seat, room_.bet())) {
      room_.addGold(seat, -room_.bet());
      hands_[seat].bet = room_.bet();
      room_.broadcast(Message(Command::Bet).int64(room_.bet()).byte(seat));
    }
  }
  // No stakes were paid for open offers, so they must be gone before settleSideBets() pays out.
  std::erase_if(sideBets_, [](const SideBet& sideBet) { return !sideBet.isAgreed; });

  phase_ = Phase::Peeking;
  for (const int seat : room_.players()) {
    room_.send(seat, Message(Command::OwnCards).cards(hands_[seat].cards).int32(kPeekingSeconds));
  }
  room_.startPhase(kPeekingSeconds, [this] { showDown(); });
  for (const int seat : room_.players()) {
    if (room_.isBot(seat)) {
      room_.after(room_.dice().seconds(1, kPeekingSeconds - 2), [this, seat] {
        if (!hands_[seat].isShown) reveal(seat);
      });
    }
  }
}

void BaCayReferee::reveal(int seat) {
  hands_[seat].isShown = true;
  room_.broadcast(Message(Command::ShowCards).byte(seat).cards(hands_[seat].cards));
  const std::vector<int> players = room_.players();
  if (std::ranges::all_of(players, [this](int player) { return hands_[player].isShown; })) {
    room_.startPhase(kAfterLastShown, [this] { showDown(); });
  }
}

// Rounds to the nearest unit, halves up: with a fee of 5 percent, 110 gives (10450 + 50) / 100 =
// 105. Callers pass the gain alone, never the stake that goes back to its owner.
Gold BaCayReferee::afterFee(Gold winnings) const { return (winnings * (100 - room_.game().feePercent) + 50) / 100; }

void BaCayReferee::showDown() {
  for (const int seat : room_.players()) {
    if (!hands_[seat].isShown) reveal(seat);
  }
  phase_ = Phase::Result;
  const auto strength = [this](int seat) { return strengthOf(hands_[seat].cards); };
  const std::vector<Card>& dealerCards = hands_[dealer_].cards;

  struct Outcome {
    int seat;
    bool won;
    Gold bet;
    int multiplier;
  };
  std::vector<Outcome> outcomes;
  Gold dealerChange = 0;
  for (const int seat : punters()) {
    const bool won = strength(seat) > strength(dealer_);
    const int multiplier = multiplierOf(won ? hands_[seat].cards : dealerCards);
    const Gold bet = hands_[seat].bet.value_or(0);
    outcomes.push_back({seat, won, bet, multiplier});
    if (won) {
      // At a 5 percent fee, a bet of 100 won twofold brings back 100 + 190. Lost threefold, it
      // costs 200 more, as the first 100 is already gone.
      room_.addGold(seat, bet + afterFee(bet * multiplier));
      dealerChange -= bet * multiplier;
      // The strongest of the punters who won at more than the single rate deals next.
      const bool takesOver = multiplier > 1 && (nextDealer_ == Room::kNoSeat || strength(seat) > strength(nextDealer_));
      if (takesOver) nextDealer_ = seat;
    } else {
      room_.addGold(seat, -bet * (multiplier - 1));
      dealerChange += bet * multiplier;
    }
  }
  // The fee falls on the dealer's net gain: 300 won and 100 lost leave 200, of which 190 are paid
  // at 5 percent. A loss is charged in full.
  room_.addGold(dealer_, dealerChange > 0 ? afterFee(dealerChange) : dealerChange);

  const auto wins = std::ranges::count_if(outcomes, &Outcome::won);
  // The later tests override the earlier: a dealer beaten by every punter has lost, but is marked
  // as having paid everyone. With no punters the mark stays ordinary.
  DealerMark mark = dealerChange < 0 ? DealerMark::Lost : DealerMark::Ordinary;
  if (!outcomes.empty() && wins == 0) mark = DealerMark::BeatEveryone;
  if (!outcomes.empty() && wins == std::ssize(outcomes)) mark = DealerMark::PaidEveryone;

  int potWinner = kNobody;
  for (const int seat : room_.players()) {
    if (hands_[seat].isInPot && (potWinner == kNobody || strength(seat) > strength(potWinner))) potWinner = seat;
  }
  if (potWinner != kNobody) {
    // Each one in the pot paid one stake, so 400 at 100 each means three others. The winner gets
    // the own stake back whole and the other 300 less the fee; alone in the pot, just the stake.
    const Gold others = pot_ / potStake() - 1;
    room_.addGold(potWinner, potStake() + afterFee(others * potStake()));
  }

  Message result = Message(Command::Result).byte(potWinner).int64(pot_).byte(dealer_).int64(dealerChange);
  result.byte(id(mark)).int32(pointsOf(dealerCards)).byte(0);
  room_.broadcast(result.list<Count::Byte>(outcomes, [this](Message& out, const Outcome& outcome) {
    out.byte(outcome.seat).flag(outcome.won).int64(outcome.bet).int32(pointsOf(hands_[outcome.seat].cards));
    out.byte(outcome.multiplier);
  }));
  settleSideBets();
  room_.startPhase(kResultSeconds, [this] { finish(); });
}

void BaCayReferee::settleSideBets() {
  struct Entry {
    int opponent;
    Gold stake;
    bool opponentWon;
    int multiplier;
  };
  std::vector<std::vector<Entry>> entries(room_.seatCount());
  for (const SideBet& sideBet : sideBets_) {
    const int a = sideBet.inviter;
    const int b = sideBet.invitee;
    const bool aWins = strengthOf(hands_[a].cards) > strengthOf(hands_[b].cards);
    const int winner = aWins ? a : b;
    const int multiplier = multiplierOf(hands_[winner].cards);
    const Gold stake = sideBetLevel(sideBet.level);
    room_.addGold(winner, stake + afterFee(stake * multiplier));
    room_.addGold(aWins ? b : a, -stake * (multiplier - 1));
    // Each party gets the entry from its own side, so the flag is reversed between the two.
    entries[a].push_back({b, stake, !aWins, multiplier});
    entries[b].push_back({a, stake, aWins, multiplier});
  }
  for (const int seat : room_.seats()) {
    if (entries[seat].empty()) continue;
    room_.send(seat,
               Message(Command::SideBetResults).list<Count::Byte>(entries[seat], [](Message& out, const Entry& e) {
                 out.int32(e.opponent).int32(e.stake).flag(e.opponentWon).byte(e.multiplier);
               }));
  }
}

// Whoever was not party to a side bet is told what it did to the gold of those who were.
void BaCayReferee::finish() {
  for (const SideBet& sideBet : sideBets_) {
    for (const int reader : room_.seats()) {
      // Judged bet by bet: with side bets between seats 1 and 2 and between 2 and 3, seat 3 still
      // hears of 1 and 2.
      if (reader == sideBet.inviter || reader == sideBet.invitee) continue;
      for (const int party : {sideBet.inviter, sideBet.invitee}) {
        room_.send(reader, Message(Command::SeatGold).byte(party).int64(room_.gold(party)));
      }
    }
  }
  phase_ = Phase::None;
  room_.finishGame();
}

Message& BaCayReferee::writeDeck(Message& message, int seat, int reader) const {
  const Hand& hand = hands_[seat];
  // A flag goes before each optional part and tells whether it follows. A hand not yet shown is
  // left out, whoever reads.
  message.byte(seat).flag(hand.isShown);
  if (hand.isShown) message.cards(hand.cards);
  message.flag(hand.bet.has_value());
  if (hand.bet) message.int64(*hand.bet);
  message.flag(hand.isInPot);

  SideBetLook look = SideBetLook::None;
  int level = -1;
  // The same open offer looks different to its two parties: Offered to the inviter, Invited to the
  // other. Without a side bet the level is -1.
  if (const SideBet* sideBet = findSideBet(seat, reader); sideBet && seat != reader) {
    level = sideBet->level;
    look = sideBet->isAgreed            ? SideBetLook::Agreed
           : sideBet->inviter == reader ? SideBetLook::Offered
                                        : SideBetLook::Invited;
  }
  return message.byte(id(look)).int32(level);
}

Message BaCayReferee::snapshot(int seat) const {
  Message message(TableCommand::TableInfoReconnect);
  room_.writeStatuses(message);
  room_.writePlayers(message);
  message.byte(0).int64(room_.bet()).int32(room_.id()).byte(phase_ == Phase::Result ? kGameJustEnded : kGameRunning);
  message.byte(0).byte(room_.owner()).byte(0).byte(seat).byte(dealer_).byte(id(phase_)).int32(room_.secondsLeft());
  message.int64(pot_);
  // During the contest nobody has been dealt a hand, so both this list and the reader's own cards
  // go out empty.
  const std::vector<int> dealt = phase_ == Phase::Contest ? std::vector<int>{} : room_.players();
  message.list<Count::Byte>(dealt, [&](Message& out, int player) { writeDeck(out, player, seat); });
  message.cards(phase_ == Phase::Contest ? std::vector<Card>{} : hands_.at(seat).cards);
  return message.list<Count::Byte>(kSideBetLevelsInBets,
                                   [this](Message& out, int bets) { out.int64(bets * room_.bet()); });
}

Message BaCayReferee::watcherView(int seat) const {
  Message message(TableCommand::ViewInfo);
  const bool hasCards = phase_ != Phase::Contest && phase_ != Phase::None;
  message.flag(hasCards);
  if (hasCards) {
    room_.writeStatuses(message);
    message.list<Count::Byte>(room_.players(), [&](Message& out, int player) { writeDeck(out, player, seat); });
  }
  return message.int32(pot_).int32(room_.secondsLeft()).byte(id(phase_));
}

void BaCayReferee::onTableShown(int seat) {
  // A running game's own cap, for one who comes back to it.
  const bool isDealt = phase_ == Phase::Betting || phase_ == Phase::Peeking || phase_ == Phase::Result;
  // Before the deal there is no cap yet, so the limit that betCap() never exceeds is sent.
  const Gold cap = isDealt ? cap_ : kLargestInBets * room_.bet();
  Message message = Message(Command::Settings).int32(kLargestInBets * room_.bet()).int32(room_.bet());
  message.int32(cap).int32(potStake());
  message.byte(dealer_ == Room::kNoSeat ? kNobody : dealer_).byte(room_.game().feePercent).byte(kCapDivisor).byte(0);
  room_.send(seat, message.list<Count::Byte>(kSideBetLevelsInBets,
                                             [this](Message& out, int bets) { out.int64(bets * room_.bet()); }));
}

void BaCayReferee::onSeatVacated(int seat) {
  // Otherwise whoever sits down there next could inherit the deal. With neither dealer left,
  // startGame() holds a contest.
  if (seat == dealer_) dealer_ = Room::kNoSeat;
  if (seat == nextDealer_) nextDealer_ = Room::kNoSeat;
}

}  // namespace cardhall::sandbox
