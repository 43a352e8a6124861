// Lieng: everyone antes and gets three cards; then each in turn folds, calls or raises, until the bets are level.
#include <algorithm>

#include "games/bacay_lieng_maubinh/lieng/rules/LiengCardLogic.h"
#include "sandbox/games/LiengHands.h"
#include "sandbox/room/Referee.h"

namespace cardhall::sandbox {
namespace {

// PlayerAction goes both ways: a seat sends it to act, and the table broadcasts it with what the
// action cost.
enum class Command {
  PlayerAction = 3019,
  Summary = 3021,
  ResultPoint = 3023,
  ChangeTurn = 3024,
  EndCards = 3028,
};

// None marks a seat that has not acted yet, and goes out as -1 in snapshots.
enum class Action { None = -1, Fold = 1, Call = 2, Raise = 3 };
enum class Phase { None, Betting, Showdown };

constexpr int kHandSize = 3;
// In table bets: the four stops of the slider, then the x20 button.
constexpr std::array kRaises{1, 2, 5, 10, 20};
// Counted over the whole table for one game, not for each player.
constexpr int kMostRaises = 4;

// Must stay above the longest delay of a bot in nextTurn, 2.5 seconds, or the timeout would act in
// its place.
constexpr int kTurnSeconds = 10;
constexpr double kDealSeconds = 3;
constexpr double kResultPause = 0.8;
constexpr double kSummaryPause = 2.5;
constexpr double kEndPause = 3;

// The two kinds of view number a running game differently, 1 for watchers and 2 for a returning
// player, so the constants are not interchangeable.
constexpr int kViewRunning = 1;
constexpr int kViewEnded = 3;
constexpr int kSnapshotRunning = 2;
constexpr int kSnapshotEnded = 3;

// A hidden card still takes its place in the list, but with the fields of a default
// LiengCardLogic, so the reader learns how many cards there are and not which.
Message& writeCards(Message& message, const std::vector<Card>& cards, bool isShown) {
  return message.list(cards, [isShown](Message& out, Card card) {
    const LiengCardLogic shown = isShown ? LiengCardLogic::fromCard(card) : LiengCardLogic{};
    out.int32(shown.id).int32(shown.value).int32(shown.chat);
  });
}

// Runs a game as a chain of timed steps. startGame deals and takes the antes, then nextTurn and
// act call each other until toAct_ is empty or one contender is left; showDown, announce and
// summarise follow, and finishGame ends it. The vectors hands_, actions_ and bets_ are indexed by
// seat, not by position among the players.
class LiengReferee : public Referee {
 public:
  using Referee::Referee;

  void startGame() override {
    hands_ = room_.deal(kHandSize);
    actions_.assign(room_.seatCount(), Action::None);
    bets_.assign(room_.seatCount(), 0);
    pot_ = 0;
    level_ = room_.bet();
    raises_ = 0;
    winner_ = Room::kNoSeat;
    phase_ = Phase::Betting;
    // The antes come after the resets, since pay adds to bets_ and pot_. level_ already stands at
    // one bet, so whoever paid the ante in full owes nothing.
    for (const int seat : room_.players()) pay(seat, room_.bet());

    const auto writePlaying = [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); };
    for (const int seat : room_.players()) {
      Message deal(TableCommand::GameStart);
      writeCards(deal, hands_[seat], true).int64(room_.bet()).int32(0).int32(0);
      room_.send(seat, deal.list(room_.seats(), writePlaying));
    }
    // Left of the owner, or of the first player when the owner does not play.
    const int first = room_.isPlaying(room_.owner()) ? room_.owner() : room_.players().front();
    turn_ = room_.nextPlayer(first);
    // Everyone gets a turn even if nobody raises, although nothing is owed at first.
    toAct_ = room_.players();
    room_.startPhase(kDealSeconds, [this] { nextTurn(); });
  }

  void onRequest(int seat, Request& request) override {
    if (phase_ != Phase::Betting || seat != turn_ || request.as<Command>() != Command::PlayerAction) return;
    const auto action = static_cast<Action>(request.payload.getInt());
    const int value = request.payload.getInt();
    if (action == Action::Fold || action == Action::Call) return act(seat, action, 0);
    // The value is an index into kRaises, not an amount: 3 asks for a raise of 10 bets. The range
    // is checked before it is used as an index.
    if (action == Action::Raise && value >= 0 && value < std::ssize(kRaises) && canRaise(seat, kRaises[value])) {
      act(seat, action, kRaises[value]);
    }
  }

  Message snapshot(int seat) const override {
    Message message(TableCommand::TableInfoReconnect);
    room_.writeStatuses(message);
    writeActions(message);
    room_.writePlayers(message);
    message.byte(0).int64(room_.bet()).int32(room_.id());
    // Any phase but the showdown is reported as running.
    message.byte(phase_ == Phase::Showdown ? kSnapshotEnded : kSnapshotRunning).byte(0).byte(room_.owner());
    message.byte(0).byte(seat).list(std::vector<bool>{}, &Message::flag);
    writeHands(message, seat);
    return message.list(bets_, &Message::int64).int64(pot_);
  }

  Message watcherView(int seat) const override {
    Message message(TableCommand::ViewInfo);
    message.byte(phase_ == Phase::Showdown ? kViewEnded : kViewRunning).int32(0);
    message.list(room_.seats(), [this](Message& out, int other) { out.flag(room_.isPlaying(other)); });
    writeActions(message).list(bets_, &Message::int64).int64(pot_).int32(winner_);
    return writeHands(message, seat);
  }

  // One who comes back during their turn gets its buttons again.
  void onTableShown(int seat) override {
    if (phase_ == Phase::Betting && seat == turn_) room_.send(seat, turnNotice(room_.secondsLeft()));
  }

 private:
  bool isIn(int seat) const { return room_.isPlaying(seat) && actions_[seat] != Action::Fold; }
  std::vector<int> contenders() const {
    std::vector<int> seats = room_.players();
    std::erase_if(seats, [this](int seat) { return !isIn(seat); });
    return seats;
  }
  Gold owed(int seat) const { return std::max<Gold>(level_ - bets_[seat], 0); }
  bool canRaise(int seat, int times) const {
    // A raise includes the call. With a bet of 100 and 200 owed, raising by 5 bets takes at least
    // 700 in gold.
    return raises_ < kMostRaises && room_.gold(seat) >= owed(seat) + times * room_.bet();
  }

  Message& writeActions(Message& message) const {
    return message.list(actions_, [](Message& out, Action action) { out.int32(static_cast<int>(action)); });
  }

  // The reader's own cards, and everyone's who is still in once the hands are shown.
  Message& writeHands(Message& message, int reader) const {
    return message.list(room_.seats(), [&](Message& out, int seat) {
      const bool isShown = seat == reader || (phase_ == Phase::Showdown && isIn(seat));
      writeCards(out, room_.isPlaying(seat) ? hands_[seat] : std::vector<Card>{}, isShown);
    });
  }

  Message turnNotice(int seconds) const {
    const bool mayRaise = canRaise(turn_, kRaises.front());
    // The second button needs the smallest raise to be possible and the third the x20 raise; the
    // outer two are on in every notice.
    const std::vector<int> buttons{1, mayRaise, canRaise(turn_, kRaises.back()), 1};
    return Message(Command::ChangeTurn).int32(turn_).int32(seconds).list(buttons, &Message::int32);
  }

  void pay(int seat, Gold amount) {
    // Books what addGold reports rather than the amount asked for, so that bets_ and pot_ grow by
    // the same sum.
    const Gold paid = -room_.addGold(seat, -amount);
    bets_[seat] += paid;
    pot_ += paid;
  }

  void nextTurn() {
    // Drops seats that folded or no longer play; the loop below ends only because whoever remains
    // in toAct_ can be reached by nextPlayer.
    std::erase_if(toAct_, [this](int seat) { return !isIn(seat); });
    if (contenders().size() < 2 || toAct_.empty()) return showDown();
    // The next one still to act, going round from the last.
    while (std::ranges::count(toAct_, turn_) == 0) turn_ = room_.nextPlayer(turn_);
    room_.broadcast(turnNotice(kTurnSeconds));
    const int seat = turn_;
    // The seat is captured by value because turn_ moves on. Time running out folds a seat that
    // owes something and otherwise calls for nothing.
    room_.startPhase(kTurnSeconds, [this, seat] { act(seat, owed(seat) > 0 ? Action::Fold : Action::Call, 0); });
    if (room_.isBot(seat)) room_.after(room_.dice().seconds(1, 2.5), [this, seat] { playBot(seat); });
  }

  void act(int seat, Action action, int raise) {
    const Gold before = bets_[seat];
    if (action == Action::Raise) {
      // The level rises before the payment, so owed covers the call and the raise together. With a
      // bet of 100 and all antes paid, a raise by 5 lifts the level from 100 to 600 and costs the
      // raiser 500.
      level_ += raise * room_.bet();
      ++raises_;
      // Everyone else answers a raise.
      toAct_ = contenders();
    }
    if (action != Action::Fold) pay(seat, owed(seat));
    actions_[seat] = action;
    // A raise has just put the raiser back in toAct_ with the other contenders, so this must come
    // after it, or they would have to answer themselves.
    std::erase(toAct_, seat);
    room_.broadcast(
        Message(Command::PlayerAction).int32(seat).int32(static_cast<int>(action)).int64(bets_[seat] - before));
    turn_ = room_.nextPlayer(seat);
    nextTurn();
  }

  void playBot(int seat) {
    const LiengRank rank = rankLiengHand(hands_[seat]);
    // A strong hand, anything special or 8 or 9 points, raises half the time if it can: about 35
    // times in 100 by one bet and 15 by two. Below 4 points a bot that owes folds 40 times in 100.
    // The rest call.
    const bool isStrong = rank.kind != LiengRank::Kind::Points || rank.points >= 8;
    if (isStrong && canRaise(seat, kRaises[0]) && room_.dice().chance(50)) {
      return act(seat, Action::Raise, room_.dice().chance(70) ? kRaises[0] : kRaises[1]);
    }
    if (owed(seat) > 0 && rank.kind == LiengRank::Kind::Points && rank.points < 4 && room_.dice().chance(40)) {
      return act(seat, Action::Fold, 0);
    }
    act(seat, Action::Call, 0);
  }

  void showDown() {
    phase_ = Phase::Showdown;
    const std::vector<int> seats = contenders();
    // Hands compare by kind, then points, then the tie-breaking ranks and suit. A lone contender
    // wins whatever the cards, and no EndCards message goes out.
    winner_ = *std::ranges::max_element(
        seats, [this](int a, int b) { return rankLiengHand(hands_[a]) < rankLiengHand(hands_[b]); });
    if (seats.size() > 1) {
      Message shown(Command::EndCards);
      shown.list(seats, [this](Message& out, int seat) { writeCards(out.int32(seat), hands_[seat], true); });
      room_.broadcast(shown);
    }
    room_.startPhase(kResultPause, [this, isShown = seats.size() > 1] { announce(isShown); });
  }

  void announce(bool isShown) {
    Message result(Command::ResultPoint);
    result.int32(winner_).list(room_.players(), [&](Message& out, int seat) {
      // A winner whom nobody saw gets no picture.
      out.int32(seat).int32(isShown || seat != winner_ ? liengHandPicture(rankLiengHand(hands_[seat])) : 0);
    });
    room_.broadcast(result);
    // The fee is taken from what the others put in, not from the winner's own stake. If the bets
    // are 300, 300 and 100 and a winner put in 300, the winnings are 400; a fee of 5 percent would
    // be 20, and the winner would get 680.
    const Gold winnings = pot_ - bets_[winner_];
    room_.addGold(winner_, pot_ - winnings * room_.game().feePercent / 100);
    pot_ = 0;
    room_.startPhase(kSummaryPause, [this] { summarise(); });
  }

  void summarise() {
    // Sent after the pot is paid out, so the amounts include the winnings.
    room_.broadcast(
        Message(Command::Summary).list(room_.seats(), [this](Message& out, int seat) { out.int64(room_.gold(seat)); }));
    room_.startPhase(kEndPause, [this] {
      // Leaving Showdown first means that views written from finishGame on no longer show other
      // players' hands.
      phase_ = Phase::None;
      room_.finishGame();
    });
  }

  Phase phase_ = Phase::None;
  std::vector<std::vector<Card>> hands_;
  std::vector<Action> actions_;
  // What each seat has put in this game, ante included. It is kept after the payout, while pot_
  // drops to zero.
  std::vector<Gold> bets_;
  Gold pot_ = 0;
  // What each has to have put in to stay.
  Gold level_ = 0;
  int raises_ = 0;
  int turn_ = Room::kNoSeat;
  // The seats that must still act before the betting closes; a raise refills it.
  std::vector<int> toAct_;
  int winner_ = Room::kNoSeat;
};

}  // namespace

std::unique_ptr<Referee> makeLiengReferee(Room& room) { return std::make_unique<LiengReferee>(room); }

}  // namespace cardhall::sandbox
