/*
 * Runs a table as a loop: seats fill with people and bots, a countdown runs, the referee plays the
 * game, and finishGame() clears the table and begins again. prepareGame() is the hub, called again
 * after arrivals and departures outside a game. The room's own timers and the referee's run on two
 * clocks, so either set can be cancelled without touching the other. Changes of seat go through
 * occupy() and vacate(), which tell the table and settle who owns it.
 */
#include "sandbox/room/Room.h"

#include <cmath>
#include <utility>

#include "sandbox/hall/Session.h"
#include "sandbox/players/Account.h"
#include "sandbox/room/Referee.h"

namespace cardhall::sandbox {
namespace {

// Beside those of TableCommand.
enum class RoomCommand { RequestSheddingView = 3059, PresetDeal = 9000 };

constexpr double kBotArrivalSeconds = 0.4;
constexpr double kDesertedSeconds = 120;
constexpr int kMinPlayers = 2;

}  // namespace

// The referee is the last member, so the seats, dice and clocks exist before makeReferee() is
// handed this room.
Room::Room(const Game& game, TableSettings settings, Dice dice)
    : game_(game), settings_(std::move(settings)), dice_(dice), seats_(game.seats), referee_(game.makeReferee(*this)) {}

Room::~Room() = default;

template <class Test>
std::vector<int> Room::seatsWhere(Test test) const {
  std::vector<int> found;
  for (int seat = 0; seat < seatCount(); ++seat) {
    if (test(seats_[seat])) found.push_back(seat);
  }
  return found;
}

std::vector<int> Room::seats() const {
  return seatsWhere([](const Seat&) { return true; });
}

std::vector<int> Room::players() const {
  return seatsWhere([](const Seat& seat) { return seat.isPlaying; });
}

std::vector<int> Room::emptySeats() const {
  return seatsWhere([](const Seat& seat) { return !seat.player; });
}

std::vector<int> Room::people() const {
  return seatsWhere([](const Seat& seat) { return seat.player && !seat.isBot; });
}

int Room::nextPlayer(int seat) const {
  const std::vector<int> playing = players();
  if (playing.empty()) return kNoSeat;
  // Relies on the rising order. With seats 0, 2 and 5 playing, 2 is followed by 5, and 5 by 0; the
  // given seat need not be playing itself.
  const auto next = std::ranges::upper_bound(playing, seat);
  return next == playing.end() ? playing.front() : *next;
}

int Room::seatedCount() const { return seatCount() - static_cast<int>(emptySeats().size()); }

int Room::seatOf(int userId) const {
  const auto found = seatsWhere([=](const Seat& seat) { return seat.player && seat.player->id == userId; });
  return found.empty() || seats_[found.front()].isAbandoned ? kNoSeat : found.front();
}

const Player& Room::player(int seat) const {
  static const Player kNobody{.id = -1, .avatar = 0};
  return isSeated(seat) ? *seats_[seat].player : kNobody;
}

Gold Room::addGold(int seat, Gold amount) {
  if (!isSeated(seat)) return 0;
  const Gold change = seats_[seat].player->add(amount);
  seats_[seat].gain += change;
  return change;
}

Gold Room::transfer(int payer, int payee, Gold amount) {
  if (!isSeated(payee)) return 0;
  // The payer's change is zero or less, and its opposite is what the payee is given: asked for 500
  // with 300 in hand, 300 moves. A negative amount moves nothing, so money cannot flow backwards.
  return addGold(payee, -addGold(payer, -std::max<Gold>(0, amount)));
}

std::map<int, Gold> Room::ledger() const {
  std::map<int, Gold> ledger;
  for (const Seat& seat : seats_) {
    if (seat.player) ledger[seat.player->id] = seat.player->gold;
  }
  return ledger;
}

std::vector<int> Room::takePreset() { return std::exchange(preset_, {}); }

std::vector<Card> Room::shuffledDeck() {
  std::vector<Card> deck;
  for (int id = 0; id < Card::kDeckSize; ++id) deck.insert(deck.begin() + dice_.between(0, id), Card(id));
  auto top = deck.begin();
  for (const int id : takePreset()) {
    // Searching from `top` on leaves the cards already placed alone. A preset of 5, 5, 9 puts 5
    // first and 9 second; a repeated or unknown id is skipped.
    const auto card = std::ranges::find(top, deck.end(), id, &Card::id);
    if (card != deck.end()) std::iter_swap(top++, card);
  }
  return deck;
}

std::vector<std::vector<Card>> Room::deal(int handSize) {
  const std::vector<Card> deck = shuffledDeck();
  std::vector<std::vector<Card>> hands(seatCount());
  for (int dealt = 0; const int seat : players()) {
    while (std::ssize(hands[seat]) < handSize) hands[seat].push_back(deck.at(dealt++));
  }
  return hands;
}

void Room::startPhase(double seconds, Clock::Task onTimeUp) {
  refereeClock_.cancelAll();
  refereeClock_.after(seconds, std::move(onTimeUp));
  deadline_ = refereeClock_.now() + seconds;
}

int Room::secondsLeft() const {
  // deadline_ serves both clocks: a phase sets it in the referee's time, the countdown in the
  // room's. Taking off kRounding keeps a tiny remainder from showing as a further second.
  const double now = isGameRunning() ? refereeClock_.now() : clock_.now();
  return std::max(0, static_cast<int>(std::ceil(deadline_ - now - Clock::kRounding)));
}

void Room::advance(double seconds) {
  refereeClock_.advance(seconds);
  clock_.advance(seconds);
  if (std::ranges::any_of(seats_, [](const Seat& seat) { return seat.player && !seat.isBot; })) {
    lastVisited_ = clock_.now();
  }
}

bool Room::isDeserted() const { return clock_.now() - lastVisited_ > kDesertedSeconds; }

void Room::send(int seat, const Message& message) const {
  if (isSeated(seat) && seats_[seat].session) seats_[seat].session->send(message);
}

void Room::broadcast(const Message& message) const {
  for (const int seat : seats()) send(seat, message);
}

bool Room::canSeat(int userId) const {
  // The ledger also lists those who abandoned the running game, so they cannot take a second seat
  // before it ends.
  if (ledger().contains(userId)) return false;
  return !emptySeats().empty() || (!isGameRunning() && std::ssize(people()) < seatCount());
}

void Room::seat(Session& session, int preferredSeat) {
  if (emptySeats().empty()) vacate(seatsWhere([](const Seat& seat) { return seat.isBot; }).back());
  const std::vector<int> empty = emptySeats();
  const int seat = std::ranges::count(empty, preferredSeat) > 0 ? preferredSeat : empty.front();
  // The session is set only after occupy(), so the arrival and owner notices pass the newcomer by,
  // whose first message is the whole table.
  occupy(seat, {.player = session.account});
  seats_[seat].session = &session;
  lastVisited_ = clock_.now();
  session.send(tableNotice(seat));
  referee_->onTableShown(seat);
  if (!isGameRunning()) prepareGame();
}

void Room::occupy(int seat, Seat occupant) {
  seats_[seat] = std::move(occupant);
  broadcast(arrivalNotice(seat));
  electOwner();
}

void Room::seatBot(int seat) {
  // Draws until a bot turns up that is not at this table, so there must be more regulars than
  // seats for bots. It is a copy: the purse set here leaves the shared list alone.
  Player bot = dice_.pick(regulars());
  while (seatOf(bot.id) != kNoSeat) bot = dice_.pick(regulars());
  bot.gold = bet() * dice_.between(150, 600);
  occupy(seat, {.player = std::make_shared<Player>(bot), .isBot = true});
}

void Room::vacate(int seat) {
  // Emptied first, so that the notice skips the one who left and the election cannot choose the
  // seat.
  seats_[seat] = {};
  broadcast(departureNotice(seat));
  electOwner();
  referee_->onSeatVacated(seat);
}

// A person owns the table whenever there is one.
void Room::electOwner() {
  std::vector<int> candidates = people();
  if (candidates.empty()) candidates = seatsWhere([](const Seat& seat) { return seat.isBot; });
  // An owner who is still a candidate stays. A bot stops being one as soon as a person sits down.
  if (std::ranges::count(candidates, owner_) > 0) return;
  owner_ = candidates.empty() ? kNoSeat : candidates.front();
  broadcast(ownerNotice());
}

void Room::disconnect(int seat) {
  seats_[seat].session = nullptr;
  // A seat in the running game is kept, for reconnect() or until finishGame() empties it.
  if (isPlaying(seat)) return;
  vacate(seat);
  if (!isGameRunning()) prepareGame();
}

void Room::abandon(int seat) {
  seats_[seat].isAbandoned = true;
  disconnect(seat);
}

void Room::reconnect(int seat, Session& session) {
  seats_[seat].session = &session;
  session.send(referee_->snapshot(seat));
  referee_->onTableShown(seat);
}

// With a company of 4, bots fill up to 4 seats beside a person but stop at 3 without one. The
// company must not exceed the seats, since a wanted bot takes the first empty one.
bool Room::wantsBot() const { return seatedCount() < settings_.company - (people().empty() ? 1 : 0); }

// The countdown waits for the last bot, since some clients take whoever arrives during it for a watcher.
void Room::prepareGame() {
  // A pending bot or countdown is dropped, so each change of seating starts the wait afresh.
  clock_.cancelAll();
  stage_ = Stage::Filling;
  if (wantsBot()) {
    clock_.after(kBotArrivalSeconds, [this] {
      seatBot(emptySeats().front());
      prepareGame();
    });
  } else if (seatedCount() >= kMinPlayers) {
    stage_ = Stage::Countdown;
    deadline_ = clock_.now() + game_.countdownSeconds;
    clock_.after(game_.countdownSeconds, [this] { startGame(); });
    broadcast(countdownNotice());
  }
}

void Room::startWithBots(int freeSeat) {
  for (const int seat : emptySeats()) {
    if (seat != freeSeat && wantsBot()) seatBot(seat);
  }
  startGame();
}

void Room::startGame() {
  // The owner's button and the countdown both lead here, and a second start must not deal again
  // into a running game.
  if (isGameRunning() || seatedCount() < kMinPlayers) return;
  clock_.cancelAll();
  stage_ = Stage::Playing;
  for (Seat& seat : seats_) {
    seat.isPlaying = seat.player != nullptr;
    seat.gain = 0;
  }
  referee_->startGame();
}

void Room::finishGame() {
  refereeClock_.cancelAll();
  stage_ = Stage::Filling;
  ++gamesFinished_;
  for (Seat& seat : seats_) {
    if (!std::exchange(seat.isPlaying, false)) continue;
    seat.player->wins += seat.gain > 0;
    seat.player->losses += seat.gain < 0;
  }
  // Sent before anyone is dismissed, so the final gold of all seats is still there to report.
  broadcast(gameEndNotice());
  for (const int seat : seats()) {
    if (isAway(seat) || (isSeated(seat) && gold(seat) < game_.goldNeeded(bet()))) dismiss(seat);
  }
  if (game_.dialect == Dialect::Shedding) {
    for (const int seat : people()) send(seat, newMatchNotice(seat));
    broadcast(ownerNotice());
  }
  prepareGame();
}

// Whoever is still there to be told is being sent away for lack of gold.
void Room::dismiss(int seat) {
  send(seat, brokeNotice(seat));
  send(seat, Message(LobbyCommand::LeftTable));
  vacate(seat);
}

void Room::onRequest(int seat, Request& request) {
  MessageBuffer& in = request.payload;
  if (request.as<RoomCommand>() == RoomCommand::PresetDeal) return presetDeal(in.getList(&MessageBuffer::getInt));
  if (request.as<RoomCommand>() == RoomCommand::RequestSheddingView) {
    request.command = static_cast<int>(TableCommand::RequestViewInfo);
  }
  switch (request.as<TableCommand>()) {
    case TableCommand::ChatMessage:
      return broadcast(Message(request.command).byte(seat).text(player(seat).name).text(in.getString()));
    case TableCommand::Emoticon: return broadcast(Message(request.command).byte(in.getByte()).byte(seat).byte(0));
    // The answer goes out first, because abandon() drops the session.
    case TableCommand::UserExitRoom: send(seat, Message(LobbyCommand::LeftTable)); return abandon(seat);
    case TableCommand::StartGame:
      if (seat == owner_) startGame();
      return;
    case TableCommand::RequestViewInfo:
      if (isGameRunning()) send(seat, referee_->watcherView(seat));
      return;
    case TableCommand::TableRebuilt:
    case TableCommand::KeepConnect: return;
    default: return referee_->onRequest(seat, request);
  }
}

}  // namespace cardhall::sandbox
