/*
 * Runs a card-shedding game as a chain of timed phases: the deal, a look at the hands, the tricks
 * and the result. A derived referee takes over at openGame and comes back through beginTrick. From
 * there beginTurn waits for one seat, whose play or pass leads through passTurnOn to another turn
 * or a new trick, until isDecidedBy ends the game and endGame leads on to settle. The steps share
 * lastPlay_, lastThrower_ and turn_: an empty lastPlay_ means a lead, and a turn_ of kNoSeat means
 * that nobody may act.
 */
#include "sandbox/games/SheddingReferee.h"

#include "games/tienlen_sam/shedding/rules/SheddingRule.h"
#include "sandbox/games/SheddingBot.h"

namespace cardhall::sandbox {
namespace {

constexpr double kDealSeconds = 1.4;
constexpr double kFirstLookSeconds = 1;
constexpr int kTurnSeconds = 20;
// Long enough to come back in, short enough not to hold the others up.
constexpr int kAbsentTurnSeconds = 5;
constexpr double kTrickPauseSeconds = 1;
constexpr double kRevealSeconds = 1.6;
constexpr double kInstantWinSeconds = 3;
constexpr double kResultSeconds = 4.5;

constexpr int kBetsForCut = 2;

// "Hang": what can cut a two.
bool isBomb(const SheddingPlay& play) { return play.isPairRun() || play.isFourOfAKind(); }

}  // namespace

void SheddingReferee::startGame() {
  // Built anew, one for each seat, so the passes and ranks of the last game go with the old hands.
  hands_.clear();
  for (auto& cards : room_.deal(variant_.handSize)) hands_.push_back({.cards = std::move(cards)});
  lastPlay_.clear();
  turn_ = Room::kNoSeat;
  room_.broadcast(Message(TableCommand::GameStart)
                      .list(room_.seats(), [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); })
                      .byte(0)
                      .flag(false)
                      .int32(0)
                      .flag(false)
                      .flag(false));
  room_.startPhase(kDealSeconds, [this] { showHands(); });
}

void SheddingReferee::showHands() {
  for (const int seat : room_.players()) {
    room_.send(seat, Message(SheddingCommand::UpdateMyCard).byte(0).cards(hands_[seat].cards));
  }
  room_.startPhase(kFirstLookSeconds, [this] {
    // The first player found with an instant win ends the game, and the rest are not looked at.
    for (const int seat : room_.players()) {
      const auto kind = findInstantWin(hands_[seat].cards);
      if (!kind) continue;
      hands_[seat].rank = SheddingRank::InstantWin;
      room_.broadcast(Message(SheddingCommand::SuddenWin).int32(seat).byte(static_cast<int>(*kind)));
      return endGame(kInstantWinSeconds);
    }
    openGame();
  });
}

std::optional<SheddingInstantWin> SheddingReferee::findInstantWin(Cards::View hand) const {
  int pairs = 0;
  int numbersBelowTwo = 0;
  for (int number = Cards::kThree; number <= Cards::kTwo; ++number) {
    const int count = Cards::GetCountCard(hand, number);
    pairs += count / 2;
    numbersBelowTwo += count > 0 && number != Cards::kTwo;
  }
  const auto redCards = std::ranges::count_if(hand, [](Card card) { return card.suitIndex() >= 2; });
  // Twelve numbers from three to ace are enough, whatever a thirteenth card is. A hand of ten
  // cannot hold twelve numbers, so it has to be one straight throughout.
  const bool isDragon =
      numbersBelowTwo == Card::kRankCount - 1 || variant_.logic().GetGroupKind(hand) == SheddingKind::Straight;

  if (isDragon) return SheddingInstantWin::DragonStraight;
  if (Cards::GetCountCard(hand, Cards::kTwo) == Card::kSuitCount) return SheddingInstantWin::FourTwos;
  // Four of a number count as two pairs, and an odd card may be left over: thirteen cards need 13
  // / 2 = 6 pairs.
  if (pairs == variant_.handSize / 2) return SheddingInstantWin::AllPairs;
  if (redCards == 0) return SheddingInstantWin::AllBlack;
  if (redCards == variant_.handSize) return SheddingInstantWin::AllRed;
  return std::nullopt;
}

// The last game's winner, or else whoever holds the lowest card.
int SheddingReferee::getFirstLeader() const {
  // The winner is remembered by id, not by seat, so one who has changed seats still leads.
  if (const int winner = room_.seatOf(lastWinnerId_); room_.isPlaying(winner)) return winner;
  return std::ranges::min(room_.players(), {}, [this](int seat) { return Cards::GetMinID(hands_[seat].cards); });
}

void SheddingReferee::beginTrick(int leader) {
  // Has to be empty before the turn begins: legal plays, the right to pass and the timeout all
  // depend on it.
  lastPlay_.clear();
  for (Hand& hand : hands_) hand.hasPassed = false;
  beginTurn(leader, true);
}

void SheddingReferee::beginTurn(int seat, bool isNewTrick) {
  turn_ = seat;
  const int seconds = room_.isAway(seat) ? kAbsentTurnSeconds : kTurnSeconds;
  room_.broadcast(Message(SheddingCommand::ChangeTurn).byte(seat).byte(seconds).flag(isNewTrick));
  // Whoever lets the time run out passes, unless there is a trick to lead.
  room_.startPhase(seconds, [this, seat] { lastPlay_.empty() ? moveFor(seat) : pass(seat); });
  if (room_.isBot(seat)) room_.after(room_.dice().seconds(0.9, 1.9), [this, seat] { moveFor(seat); });
}

// Serves bots, and also a player whose time runs out while leading. On an empty table the choice
// is never a pass, so a trick does get led.
void SheddingReferee::moveFor(int seat) {
  const bool isPressed = std::ranges::any_of(holders(), [&](int other) { return other != seat && isThreat(other); });
  const Cards::List cards = chooseSheddingPlay(variant_.logic(), lastPlay_, hands_[seat].cards, isPressed);
  cards.empty() ? pass(seat) : play(seat, cards);
}

void SheddingReferee::onRequest(int seat, Request& request) {
  if (!room_.isPlaying(seat) || seat != turn_) return;
  // A leader may not pass; such a request falls through to the next test and is dropped.
  if (request.as<SheddingCommand>() == SheddingCommand::PassTurn && !lastPlay_.empty()) return pass(seat);
  if (request.as<SheddingCommand>() != SheddingCommand::PlayCard) return;

  request.payload.skip(1);
  Cards::List cards;
  for (const int id : request.payload.getList(&MessageBuffer::getByte)) {
    const auto card = Cards::GetCardById(hands_[seat].cards, id);
    // A card that is not in the hand, or is named twice, voids the whole request, and the turn
    // goes on.
    if (!card || Cards::checkIn(*card, cards)) return;
    cards.push_back(*card);
  }
  if (isPlayable(CheckValidCard(variant_.logic(), lastPlay_, cards, hands_[seat].cards))) {
    play(seat, Cards::sortCards(cards));
  }
}

void SheddingReferee::play(int seat, const Cards::List& cards) {
  std::erase_if(hands_[seat].cards, [&](Card card) { return Cards::checkIn(card, cards); });
  room_.broadcast(Message(SheddingCommand::PlayCard).byte(0).byte(0).cards(cards).int32(seat));
  // Must come before the next two lines, since it needs the beaten play and its thrower. The cards
  // have left the hand by now, as isDecidedBy counts what remains.
  fineCut(seat, cards);
  lastPlay_ = cards;
  lastThrower_ = seat;
  isDecidedBy(seat) ? endGame(kRevealSeconds) : passTurnOn(seat);
}

void SheddingReferee::fineCut(int cutter, Cards::View cards) {
  const SheddingPlay beaten = variant_.logic().classify(lastPlay_);
  // The fine is due when a bomb beats a two or another bomb, and only the last thrower pays. The
  // notice carries the amount that transfer returns.
  if (!isBomb(variant_.logic().classify(cards)) || !(beaten.number == Cards::kTwo || isBomb(beaten))) return;
  const Gold fine = room_.transfer(lastThrower_, cutter, kBetsForCut * room_.bet());
  room_.broadcast(fineNotice(lastThrower_, cutter, fine));
}

void SheddingReferee::pass(int seat) {
  hands_[seat].hasPassed = true;
  room_.broadcast(Message(SheddingCommand::PassTurn).int32(seat).flag(false));
  Message passed(SheddingCommand::PassInfo);
  writePassed(passed);
  room_.broadcast(passed);
  passTurnOn(seat);
}

// A pass holds for the rest of the trick. When nobody is left to answer, the last thrower leads, or else the next who
// has cards.
void SheddingReferee::passTurnOn(int seat) {
  // If seat 1 of four threw and seats 2, 3 and then 0 pass, the next after 0 is seat 1 itself, so
  // the loop does not run and the trick is over.
  for (int next = room_.nextPlayer(seat); next != lastThrower_; next = room_.nextPlayer(next)) {
    if (!hands_[next].cards.empty() && !hands_[next].hasPassed) return beginTurn(next, false);
  }
  // The search below ends only if somebody still holds cards, so isDecidedBy must have ended the
  // game before the last hand runs out.
  int leader = lastThrower_;
  while (hands_[leader].cards.empty()) leader = room_.nextPlayer(leader);
  turn_ = Room::kNoSeat;
  room_.startPhase(kTrickPauseSeconds, [this, leader] { beginTrick(leader); });
}

void SheddingReferee::endGame(double pause) {
  turn_ = Room::kNoSeat;
  for (const int seat : holders()) {
    const Cards::List cards = Cards::sortCards(hands_[seat].cards);
    room_.broadcast(Message(SheddingCommand::EndCard).int32(seat).int32(std::ssize(cards)).cards(cards));
  }
  room_.startPhase(pause, [this] { announceResult(); });
}

void SheddingReferee::announceResult() {
  // The fines for cuts have been announced already.
  std::vector<Gold> announced;
  // Noted before settle, so that it can be subtracted: a fine of 200 won earlier and 700 won now
  // make a gain of 900, shown as 700.
  for (const int seat : room_.seats()) announced.push_back(room_.gain(seat));
  // Comes before the result message, because it can also change the ranks sent there.
  settle();
  lastWinnerId_ = room_.player(getWinner()).id;

  room_.broadcast(
      Message(SheddingCommand::GameResult)
          .list(room_.seats(), [&](Message& out, int seat) { out.int64(room_.gain(seat) - announced[seat]); })
          .list(hands_, [](Message& out, const Hand& hand) { out.byte(static_cast<int>(hand.rank)); })
          .list(room_.seats(), [&](Message& out, int seat) { out.flag(wasShutOut(seat)); }));
  room_.startPhase(kResultSeconds, [this] { room_.finishGame(); });
}

// Call it once a winning rank is set. With none it returns the number of hands, which is no valid
// seat.
int SheddingReferee::getWinner() const {
  const auto isWinner = [](const Hand& hand) {
    return hand.rank == SheddingRank::First || hand.rank == SheddingRank::InstantWin;
  };
  return static_cast<int>(std::ranges::find_if(hands_, isWinner) - hands_.begin());
}

std::vector<int> SheddingReferee::holders() const {
  std::vector<int> seats = room_.players();
  std::erase_if(seats, [this](int seat) { return hands_[seat].cards.empty(); });
  return seats;
}

void SheddingReferee::writePassed(Message& message) const {
  message.list(hands_, [](Message& out, const Hand& hand) { out.flag(hand.hasPassed); });
}

// Tells the number of cards in each hand but shows the faces of the reader's alone. SamReferee
// adds a byte at the end, so a new field here moves it.
Message SheddingReferee::snapshot(int seat) const {
  Message message = Message(TableCommand::TableInfoReconnect).int64(room_.bet()).int32(room_.id());
  room_.writeStatuses(message);
  room_.writePlayers(message);
  writePassed(message);
  return message.list(hands_, [](Message& out, const Hand& hand) { out.byte(static_cast<int>(hand.cards.size())); })
      .cards(hands_[seat].cards)
      .cards(lastPlay_)
      .byte(turn_)
      .byte(room_.secondsLeft())
      .byte(seat)
      .byte(0)
      .byte(0)
      .byte(room_.mode());
}

// Watchers get the sizes of the hands and the last play, but no card still held.
Message SheddingReferee::watcherView(int /*seat*/) const {
  return Message(SheddingCommand::ViewInfo)
      .list(room_.seats(), [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); })
      .list(hands_, [](Message& out, const Hand& hand) { out.int32(std::ssize(hand.cards)); })
      .list(hands_, [](Message& out, const Hand& hand) { out.int32(static_cast<int>(hand.rank)); })
      .list(lastPlay_, [](Message& out, Card card) { out.int32(card.id()); });
}

}  // namespace cardhall::sandbox
