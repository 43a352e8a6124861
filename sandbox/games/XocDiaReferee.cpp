/*
 * Plays a game as a chain of timed phases: startGame fixes the result and the dealer, closeBetting
 * evens out the two big doors or lets the dealer sell, and reveal pays and finishes. step_ decides
 * which bets and sales are accepted at any moment. bet takes the stake out of the player's gold at
 * once, and takeBetsBack, refund and reveal put gold back, so whatever lies in bets_ has already
 * been paid in. dealer_ is who deals now, volunteer_ the person who has asked to.
 */
#include "sandbox/games/XocDiaReferee.h"

namespace cardhall::sandbox {
namespace {

using Door = XocDiaDoor;
using Doors = st_XocDiaSlotInfo;

enum class Command {
  Register = 3301,
  Unregister = 3302,
  RegisterRefused = 3303,
  Bet = 3304,
  TakeBetsBack = 3305,
  SellDoor = 3306,
  SellingStarts = 3308,
  Settings = 3309,
  Result = 3312,
  Refund = 3313,
  CoverAll = 3314,
  BetRefused = 3315,
  SeatGold = 3320,
};

enum class RegisterRefusal { TooLittleGold = 1, Taken = 2 };
enum class BetRefusal { NotNow = 1, OverLimit = 3, Senseless = 4, TooLittleGold = 5 };

// In table bets. The limit keeps every amount within the 32 bits that it travels in.
constexpr std::array kChips{1, 2, 5, 10, 50};
// For one seat on one door: at a table bet of 1,000 that is 100,000.
constexpr int kStakeLimit = 100;
constexpr int kDealerGold = 100;
// An index into kChips, not an amount: 2 stands for five table bets.
constexpr int kMostBotChip = 2;

// The shake takes the first second.
constexpr int kBettingSeconds = 16;
constexpr int kSellingSeconds = 8;
constexpr int kBotSellingSeconds = 3;
constexpr double kRefundSeconds = 1.5;
// A client pays out 2.75 seconds after the result, and then counts the gold up.
constexpr double kPaidSeconds = 4;
// Longer than kPaidSeconds, so that the losers' gold is told before the game finishes.
constexpr double kRevealSeconds = 6.5;

constexpr int kGamesPerBotRound = 3;
constexpr std::size_t kHistoryLength = 15;
constexpr int kPhaseRunning = 1;
constexpr int kPhaseEnded = 2;

constexpr int id(auto code) { return static_cast<int>(code); }

void writeDoor(Message& message, Door door) { message.byte(id(door)); }

// The table is indexed by the number of red coins, 0 to 4. With two equally likely faces,
// TwoAndTwo comes 6 times in 16 and four of one colour 2 times.
Door tossCoins(Dice& dice) {
  constexpr Door kByReds[] = {Door::FourBlack, Door::ThreeBlack, Door::TwoAndTwo, Door::ThreeRed, Door::FourRed};
  int reds = 0;
  for (int coin = 0; coin < Doors::kCoinCount; ++coin) reds += dice.between(0, 1);
  return kByReds[reds];
}

}  // namespace

std::unique_ptr<Referee> makeXocDiaReferee(Room& room) { return std::make_unique<XocDiaReferee>(room); }

Gold XocDiaReferee::minDealerGold() const { return kDealerGold * room_.bet(); }

void XocDiaReferee::startGame() {
  const std::vector<int> preset = room_.takePreset();
  // A preset gives the result first and the dealer's seat second. Without a valid result the coins
  // decide; they are tossed in either case, as value_or needs its argument ready.
  result_ = Doors::toResult(preset.empty() ? -1 : preset[0]).value_or(tossCoins(room_.dice()));
  // chooseDealer looks at the last game's dealer_ and volunteer_, so it runs before they are set
  // anew.
  dealer_ = chooseDealer();
  if (preset.size() > 1) dealer_ = canDeal(preset[1]) ? preset[1] : Room::kNoSeat;
  // A person who deals stays the volunteer and so deals on; a volunteer who was passed over loses
  // the place.
  volunteer_ = room_.isBot(dealer_) ? Room::kNoSeat : dealer_;
  decided_.clear();
  step_ = Step::Betting;

  Message start = Message(TableCommand::GameStart).flag(hasDealer());
  if (hasDealer()) start.int32(dealer_);
  start.int32(0).int32(kBettingSeconds);
  room_.broadcast(start.list(room_.seats(), [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); }));

  room_.startPhase(kBettingSeconds, [this] { closeBetting(); });
  for (const int seat : room_.players()) {
    if (room_.isBot(seat) && seat != dealer_) planBets(seat);
  }
}

int XocDiaReferee::chooseDealer() {
  // The order of these checks matters: a volunteer comes first, even in the round that would go
  // without a dealer.
  if (canDeal(volunteer_)) return volunteer_;
  // Only a game without a dealer lets a person register.
  if ((room_.gamesFinished() + 1) % kGamesPerBotRound == 0) return Room::kNoSeat;
  if (room_.isBot(dealer_) && canDeal(dealer_)) return dealer_;
  std::vector<int> bots = room_.players();
  std::erase_if(bots, [this](int seat) { return !room_.isBot(seat) || !canDeal(seat); });
  return bots.empty() ? Room::kNoSeat : room_.dice().pick(bots);
}

void XocDiaReferee::onRequest(int seat, Request& request) {
  MessageBuffer& in = request.payload;
  switch (request.as<Command>()) {
    case Command::Register: return registerDealer(seat);
    case Command::Unregister: return unregisterDealer(seat);
    case Command::Bet: {
      // Read into a variable first: C++ leaves open the order in which arguments are evaluated,
      // and the door comes before the chip.
      const int door = in.getInt();
      return bet(seat, door, in.getInt());
    }
    case Command::TakeBetsBack: return takeBetsBack(seat);
    case Command::SellDoor: return sell(seat, in.getInt());
    case Command::CoverAll: return coverAll(seat);
    default: return;
  }
}

void XocDiaReferee::registerDealer(int seat) {
  const auto refuse = [&](RegisterRefusal why) { room_.send(seat, Message(Command::RegisterRefused).byte(id(why))); };
  if (room_.gold(seat) < minDealerGold()) return refuse(RegisterRefusal::TooLittleGold);
  if (volunteer_ != Room::kNoSeat && volunteer_ != seat) return refuse(RegisterRefusal::Taken);
  // Takes effect when startGame next chooses; dealer_ stays as it is until then.
  volunteer_ = seat;
  room_.send(seat, Message(Command::Register));
}

void XocDiaReferee::unregisterDealer(int seat) {
  if (seat == volunteer_) volunteer_ = Room::kNoSeat;
  room_.send(seat, Message(Command::Unregister));
}

// Both roles are kept as seat numbers, so they would otherwise pass to whoever sits there next.
void XocDiaReferee::onSeatVacated(int seat) {
  if (seat == volunteer_) volunteer_ = Room::kNoSeat;
  if (seat == dealer_) dealer_ = Room::kNoSeat;
}

// A bot stays with one big door, and now and then tries a small one.
void XocDiaReferee::planBets(int bot) {
  Dice& dice = room_.dice();
  const Door favourite = dice.chance(50) ? Door::Even : Door::Odd;
  for (int left = dice.between(1, 3); left > 0; --left) {
    const bool isLongShot = hasDealer() && dice.chance(35);
    const int door = isLongShot ? dice.between(id(Door::FourRed), id(Door::ThreeBlack)) : id(favourite);
    const int chip = isLongShot ? 0 : dice.between(0, kMostBotChip);
    // Goes through bet() like a person's, so a bet that has become too dear by then is just
    // refused.
    room_.after(dice.seconds(2, kBettingSeconds - 3), [this, bot, door, chip] { bet(bot, door, chip); });
  }
}

void XocDiaReferee::bet(int seat, int doorId, int chip) {
  const auto refuse = [&](BetRefusal why) { room_.send(seat, Message(Command::BetRefused).byte(id(why))); };
  if (step_ != Step::Betting || !room_.isPlaying(seat)) return refuse(BetRefusal::NotNow);
  const auto door = Doors::toBettingDoor(doorId);
  // Without a dealer the players pay each other, which works only between Even and Odd.
  if (!door || chip < 0 || chip >= std::ssize(kChips) || seat == dealer_ || (!hasDealer() && !Doors::isCuaDai(*door))) {
    return refuse(BetRefusal::Senseless);
  }
  const XocDiaBets::Bet bet{seat, *door, kChips[chip] * room_.bet()};
  if (bet.amount > room_.gold(seat)) return refuse(BetRefusal::TooLittleGold);
  const Gold stake = bets_.stake(seat, *door) + bet.amount;
  // The dealer must be able to pay the worst result. With 1,000 gold and 50 already on FourRed at
  // 12 to one, another 50 there would bring 1,200 and is refused.
  if (stake > kStakeLimit * room_.bet() || (hasDealer() && bets_.exposureWith(bet) > room_.gold(dealer_))) {
    return refuse(BetRefusal::OverLimit);
  }
  room_.addGold(seat, -bet.amount);
  bets_.add(bet);
  // The stake is the seat's whole on this door, and the total counts this bet, as it was added
  // before.
  room_.broadcast(Message(Command::Bet).byte(seat).int32(stake).byte(doorId).byte(chip).int64(bets_.total(*door)));
}

void XocDiaReferee::takeBetsBack(int seat) {
  if (step_ != Step::Betting) return;
  const Gold amount = room_.addGold(seat, bets_.withdraw(seat));
  if (amount == 0) return;
  const auto writeTotal = [this](Message& out, Door door) { out.byte(id(door)).int64(bets_.total(door)); };
  room_.broadcast(
      Message(Command::TakeBetsBack).byte(seat).int32(amount).list<Count::Byte>(Doors::kBettingDoors, writeTotal));
}

void XocDiaReferee::closeBetting() {
  // With 700 on Even and 500 on Odd the excess is 200, and without a dealer that much goes back
  // from Even. The winners are then paid exactly by the losers.
  const Gold excess = bets_.total(Door::Even) - bets_.total(Door::Odd);
  const Door heavier = excess > 0 ? Door::Even : Door::Odd;
  if (!hasDealer()) {
    refund(heavier, std::abs(excess));
    return closeDoors();
  }

  step_ = Step::Selling;
  const bool isPerson = !room_.isBot(dealer_) && !room_.isAway(dealer_);
  const int seconds = isPerson ? kSellingSeconds : kBotSellingSeconds;
  room_.broadcast(Message(Command::SellingStarts).int32(seconds));
  // If the dealer does nothing, the time runs out and every unsold bet stays with them.
  room_.startPhase(seconds, [this] { reveal(); });
  if (!room_.isBot(dealer_)) return;
  // A bot sells the heavier door when the difference is a tenth of its gold.
  room_.after(room_.dice().seconds(1, 1.5), [this, excess, heavier] {
    // With 5,000 gold, a difference of 600 is sold and one of 400 is covered. After selling, the
    // phase timer leads on to reveal.
    if (std::abs(excess) * 10 > room_.gold(dealer_)) return sell(dealer_, id(heavier));
    coverAll(dealer_);
  });
}

void XocDiaReferee::sell(int seat, int doorId) {
  const auto door = Doors::toBettingDoor(doorId);
  // The insert comes last, so a refused request marks nothing; a door already decided is not sold
  // again.
  if (step_ != Step::Selling || seat != dealer_ || !door || !decided_.insert(*door).second) return;
  // To sell one big door is to keep the other.
  if (Doors::isCuaDai(*door)) decided_.insert({Door::Even, Door::Odd});
  room_.broadcast(Message(Command::SellDoor).byte(doorId));
  refund(*door, bets_.total(*door));
}

void XocDiaReferee::coverAll(int seat) {
  if (step_ != Step::Selling || seat != dealer_) return;
  room_.broadcast(Message(Command::CoverAll));
  closeDoors();
}

void XocDiaReferee::refund(Door door, Gold amount) {
  const std::map<int, Gold> parts = bets_.refund(door, amount);
  if (parts.empty()) return;
  for (const auto& [seat, part] : parts) room_.addGold(seat, part);
  const auto writePart = [](Message& out, const auto& part) { out.byte(part.first).int32(part.second); };
  room_.broadcast(Message(Command::Refund).byte(id(door)).int32(bets_.total(door)).list<Count::Byte>(parts, writePart));
}

void XocDiaReferee::closeDoors() {
  step_ = Step::Closed;
  room_.startPhase(kRefundSeconds, [this] { reveal(); });
}

void XocDiaReferee::reveal() {
  step_ = Step::Revealing;
  const auto outcomes = bets_.settle(result_);
  bets_.clear();
  history_.push_back(result_);
  if (history_.size() > kHistoryLength) history_.pop_front();

  Gold dealerWins = 0;
  for (const auto& [seat, outcome] : outcomes) {
    // Staking 30 in all and losing 10 on balance returns 20 and gives the dealer 10.
    room_.addGold(seat, outcome.staked + outcome.won);
    dealerWins -= outcome.won;
  }
  Message message = Message(Command::Result).byte(id(result_)).flag(hasDealer());
  // Without a dealer nothing is left over: the big doors were evened and pay one to one.
  if (hasDealer()) message.byte(dealer_).int32(0).int32(room_.addGold(dealer_, dealerWins));
  room_.broadcast(message.list<Count::Byte>(outcomes, [](Message& out, const auto& entry) {
    out.byte(entry.first).int32(entry.second.staked).int32(entry.second.won);
  }));

  room_.startPhase(kRevealSeconds, [this] {
    // Gold may also have moved in the mini game, which only its owner has heard of.
    for (const int seat : room_.players()) tellGold(seat);
    step_ = Step::None;
    room_.finishGame();
  });
  // A client gives a loser nothing, even one who has won on some of the doors.
  for (const auto& [seat, outcome] : outcomes) {
    if (outcome.won < 0) room_.after(kPaidSeconds, [this, loser = seat] { tellGold(loser); });
  }
}

void XocDiaReferee::tellGold(int seat) const {
  room_.broadcast(Message(Command::SeatGold).byte(seat).int64(room_.gold(seat)));
}

void XocDiaReferee::onTableShown(int seat) {
  constexpr XocDiaRatios kRatios = XocDiaBets::kRatios;
  Message message = Message(Command::Settings).flag(hasDealer());
  if (hasDealer()) message.byte(dealer_);
  message.byte(0).int32(minDealerGold()).int32(0).int32(0);
  message.real(kRatios.evenOdd).real(kRatios.fourOfAColour).real(kRatios.threeOfAColour);
  message.list(kChips, [this](Message& out, int chip) { out.int32(chip * room_.bet()); });
  room_.send(seat, message.list<Count::Byte>(history_, writeDoor));
}

// A player who comes back gets their own stakes beside the totals. result_ is already fixed while
// bets are open, and is left out.
Message XocDiaReferee::snapshot(int seat) const {
  Message message(TableCommand::TableInfoReconnect);
  room_.writeStatuses(message);
  room_.writePlayers(message);
  message.byte(0).int64(room_.bet()).int32(room_.id()).byte(step_ == Step::Revealing ? kPhaseEnded : kPhaseRunning);
  message.byte(0).byte(room_.owner()).byte(0).byte(seat).byte(dealer_).byte(id(step_)).int32(room_.secondsLeft());
  return message.list<Count::Byte>(Doors::kBettingDoors, [&](Message& out, Door door) {
    out.byte(id(door)).int32(bets_.stake(seat, door)).int32(bets_.total(door));
  });
}

Message XocDiaReferee::watcherView(int) const {
  Message message(TableCommand::ViewInfo);
  // The bets are cleared by now, so there are no totals to show.
  if (step_ == Step::Revealing) return message.flag(false);
  message.flag(true).list(room_.seats(), [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); });
  message.list(Doors::kBettingDoors, writeDoor);
  message.list(Doors::kBettingDoors, [this](Message& out, Door door) { out.int32(bets_.total(door)); });
  return message.byte(id(step_)).int32(room_.secondsLeft());
}

}  // namespace cardhall::sandbox
