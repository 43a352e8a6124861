/*
 * Runs an endless loop on the hall's clock: startBetting opens a roll and books settle, and settle
 * pays it out and books the next startBetting. Stakes leave an account the moment bet accepts
 * them, so settle only gives gold back. bets_ holds people and bots together in order of placing,
 * and both totals and refunds read that one list. Sessions enter viewers_ by asking for GameInfo
 * and then follow the board; overview goes to everyone online, but only when the phase changes.
 */
#include "sandbox/games/TaiXiu.h"

#include <numeric>

#include "sandbox/games/Games.h"
#include "sandbox/hall/Hall.h"
#include "sandbox/players/Account.h"

namespace cardhall::sandbox {
namespace {

enum class Command {
  Turn = 8500,
  ResultDetail = 8501,
  GameInfo = 8502,
  Bet = 8503,
  Unregister = 8504,
  History = 8505,
  BetFail = 8506,
  Overview = 8507,
  Cheat = 8512,
};

// The sums 3 to 10 are Xiu and 11 to 18 are Tai, so each side wins 108 of the 216 possible throws.
constexpr int kHighestXiu = 10;
constexpr double kBotSeconds = 1;
// Bets close a little before the countdown ends, as the client's countdown shows.
constexpr int kClosingSeconds = 3;
constexpr Gold kBotBets[] = {1'000, 5'000, 10'000, 20'000, 50'000, 100'000};
constexpr int kMostBotsAtOnce = 3;

constexpr char kClosed[] = "Đã hết thời gian đặt cược.";
constexpr char kTooLittleGold[] = "Bạn không đủ xu để đặt cược.";
constexpr char kOneSide[] = "Mỗi phiên chỉ được đặt một cửa.";

int sideOf(const std::array<int, 3>& dice) {
  return std::accumulate(dice.begin(), dice.end(), 0) > kHighestXiu ? TaiXiu::kTai : TaiXiu::kXiu;
}

// Hands back the same message, so that settle can go on chaining fields after it.
Message& writeOutcome(Message& message, const TaiXiu::Outcome& outcome) {
  return message.int32(outcome.rollId)
      .text(Calendar::date(outcome.time))
      .text(Calendar::time(outcome.time))
      .list(outcome.dice, &Message::byte)
      .byte(outcome.side)
      .int32(outcome.bet)
      .int32(outcome.refund)
      .int32(outcome.result);
}

}  // namespace

std::unique_ptr<MiniGame> makeTaiXiu(Hall& hall) { return std::make_unique<TaiXiu>(hall); }

TaiXiu::TaiXiu(Hall& hall) : hall_(hall), dice_(hall.splitDice()) {
  // gameInfo shows lastDice_ during the first betting phase too, before settle has thrown, so it
  // needs real faces from the start.
  for (int& face : lastDice_) face = dice_.between(1, 6);
  startBetting();
}

std::array<Gold, TaiXiu::kSides> TaiXiu::totals() const {
  std::array<Gold, kSides> sums{};
  for (const Bet& bet : bets_) sums[bet.side] += bet.amount;
  return sums;
}

// Rounds up, so a part of a second still counts as one, and never falls below 0 when the clock has
// run past phaseEnd_.
int TaiXiu::secondsLeft() const {
  return std::max(0, static_cast<int>(std::ceil(phaseEnd_ - hall_.clock().now() - Clock::kRounding)));
}

// Results and histories outlive the roll, but bets and bot counts must go before gameInfo is sent,
// or the new board would show old stakes. NewRoll lasts only within this call.
void TaiXiu::startBetting() {
  ++rollId_;
  bets_.clear();
  botCounts_ = {};
  phase_ = Phase::NewRoll;
  sendToViewers([](const Session&) { return Message(Command::Turn).int32(0).int32(int(Phase::NewRoll)); });
  phase_ = Phase::Betting;
  phaseEnd_ = hall_.clock().now() + kBetSeconds;
  sendToViewers([](const Session&) { return Message(Command::Turn).int32(kBetSeconds).int32(int(Phase::Betting)); });
  sendToViewers([this](const Session& viewer) { return gameInfo(viewer); });
  for (Session* session : hall_.online()) session->send(overview());
  hall_.clock().after(kBotSeconds, [this] { botsBet(); });
  hall_.clock().after(kBetSeconds, [this] { settle(); });
}

void TaiXiu::botsBet() {
  // Returning without booking another call ends this roll's chain; startBetting begins the next
  // one.
  if (phase_ != Phase::Betting || secondsLeft() <= kClosingSeconds) return;
  for (int bots = dice_.between(0, kMostBotsAtOnce); bots > 0; --bots) {
    const int side = dice_.between(kTai, kXiu);
    // No account marks a bot: its stake counts in totals and refunds, but settle pays nobody for
    // it.
    bets_.push_back({.side = side, .amount = dice_.pick(kBotBets)});
    ++botCounts_[side];
  }
  sendToViewers([this](const Session& viewer) { return gameInfo(viewer); });
  hall_.clock().after(kBotSeconds, [this] { botsBet(); });
}

std::vector<Gold> TaiXiu::refunds() const {
  const std::array<Gold, kSides> sums = totals();
  // On a tie this picks Xiu, but the excess is then 0 and nothing goes back.
  const int larger = sums[kTai] > sums[kXiu] ? kTai : kXiu;
  Gold excess = sums[larger] - std::min(sums[kTai], sums[kXiu]);
  std::vector<Gold> back(bets_.size(), 0);
  // With 10,000 and then 50,000 on Tai against 20,000 on Xiu, the excess is 40,000. The later Tai
  // bet gives back 40,000 and keeps 10,000, and the earlier one stays whole.
  for (std::size_t index = bets_.size(); index-- > 0 && excess > 0;) {
    if (bets_[index].side != larger) continue;
    back[index] = std::min(excess, bets_[index].amount);
    excess -= back[index];
  }
  return back;
}

void TaiXiu::settle() {
  phase_ = Phase::Result;
  phaseEnd_ = hall_.clock().now() + kResultSeconds;
  // The argument of value_or is worked out even when dice are planned, so a planned roll uses up
  // three throws as well.
  const std::array<int, 3> dice =
      plannedDice_.value_or(std::array<int, 3>{dice_.between(1, 6), dice_.between(1, 6), dice_.between(1, 6)});
  // A plan holds for one roll only.
  plannedDice_.reset();
  lastDice_ = dice;
  const int winner = sideOf(dice);
  const std::array<Gold, kSides> sums = totals();

  // Raw pointers will do as keys: bets_ shares ownership of the accounts and is not cleared before
  // startBetting.
  std::map<Account*, Outcome> outcomes;
  const std::vector<Gold> back = refunds();
  for (std::size_t index = 0; index < bets_.size(); ++index) {
    const Bet& bet = bets_[index];
    if (!bet.account) continue;
    Outcome& outcome = outcomes[bet.account.get()];
    outcome.side = bet.side;
    outcome.bet += bet.amount;
    outcome.refund += back[index];
  }
  for (auto& [account, outcome] : outcomes) {
    outcome.rollId = rollId_;
    outcome.time = hall_.calendar().now();
    outcome.dice = dice;
    const Gold matched = outcome.bet - outcome.refund;
    outcome.result = outcome.side == winner ? matched : -matched;
    // The stake was taken when the bet was placed. Of 50,000 with 20,000 refunded, 30,000 was
    // matched: a win adds 20,000 + 60,000, a loss only the 20,000.
    account->add(outcome.refund + (outcome.side == winner ? 2 * matched : 0));
    hall_.announceGold(*account);
    std::deque<Outcome>& history = histories_[account->id];
    // Oldest first: the client lists them from the bottom up.
    history.push_back(outcome);
    if (history.size() > kHistoryKept) history.pop_front();
  }
  results_.push_back(winner);
  if (results_.size() > kResultsKept) results_.pop_front();

  sendToViewers([](const Session&) { return Message(Command::Turn).int32(kResultSeconds).int32(int(Phase::Result)); });
  for (Session* session : hall_.online()) {
    Account& account = *session->account;
    const auto found = outcomes.find(&account);
    const bool isViewer = std::ranges::find(viewers_, session) != viewers_.end();
    if (found == outcomes.end() && !isViewer) continue;
    // A viewer without a bet still gets the dice, with kNoSide and zero amounts.
    const Outcome outcome = found == outcomes.end()
                                ? Outcome{.rollId = rollId_, .time = hall_.calendar().now(), .dice = dice}
                                : found->second;
    Message result(Command::ResultDetail);
    session->send(writeOutcome(result, outcome).int64(account.gold).int64(sums[kTai]).int64(sums[kXiu]));
  }
  // With this roll in the results, which the boards show once their dice have rolled.
  sendToViewers([this](const Session& viewer) { return gameInfo(viewer, true); });
  for (Session* session : hall_.online()) session->send(overview());
  hall_.clock().after(kResultSeconds, [this] { startBetting(); });
}

Message TaiXiu::overview() const {
  // The side means something only in the result phase; otherwise Tai merely fills the field.
  const int side = phase_ == Phase::Result ? sideOf(lastDice_) : kTai;
  return std::move(Message(Command::Overview).int32(secondsLeft()).int32(int(phase_)).byte(side));
}

Message TaiXiu::gameInfo(const Session& session, bool isResultPending) const {
  const int userId = session.account->id;
  std::array<int, kSides> counts = botCounts_;
  std::array<Gold, kSides> own{};
  std::vector<int> people;
  for (const Bet& bet : bets_) {
    if (!bet.account) continue;
    // Someone with several bets counts once. bet() holds each account to one side per roll, so the
    // first bet found gives the right one.
    if (std::ranges::find(people, bet.account->id) == people.end()) {
      people.push_back(bet.account->id);
      ++counts[bet.side];
    }
    if (bet.account->id == userId) own[bet.side] += bet.amount;
  }
  Message message(Command::GameInfo);
  message.int32(rollId_)
      .int32(int(phase_))
      .list(counts, &Message::int32)
      .list(totals(), &Message::int64)
      .list(results_, &Message::byte)
      .int32(secondsLeft())
      .list(own, &Message::int32)
      .list<Count::Int>(lastDice_, &Message::byte)
      .flag(true)
      .int64(session.account->gold)
      .flag(isResultPending);
  return message;
}

void TaiXiu::sendToViewers(const std::function<Message(const Session&)>& message) const {
  for (Session* viewer : viewers_) viewer->send(message(*viewer));
}

void TaiXiu::bet(Session& session, Gold amount, int side) {
  Account& account = *session.account;
  if (phase_ != Phase::Betting || secondsLeft() <= kClosingSeconds) {
    return session.send(Message(Command::BetFail).text(kClosed));
  }
  if (amount <= 0 || amount > account.gold) return session.send(Message(Command::BetFail).text(kTooLittleGold));
  // Compares accounts, not sessions, and passes over bots, whose account is null.
  const bool isOtherSide =
      std::ranges::any_of(bets_, [&](const Bet& bet) { return bet.account == session.account && bet.side != side; });
  if (isOtherSide) return session.send(Message(Command::BetFail).text(kOneSide));
  account.add(-amount);
  bets_.push_back({.account = session.account, .side = side, .amount = amount});
  hall_.announceGold(account);
  sendToViewers([this](const Session& viewer) { return gameInfo(viewer); });
}

void TaiXiu::onRequest(Session& session, Request& request) {
  MessageBuffer& in = request.payload;
  switch (static_cast<Command>(request.command)) {
    case Command::GameInfo:
      // Asking again must not add a session twice, or it would get every update twice.
      if (std::ranges::find(viewers_, &session) == viewers_.end()) viewers_.push_back(&session);
      return session.send(gameInfo(session));
    case Command::Unregister: return std::erase(viewers_, &session), void();
    case Command::Bet: {
      const Gold amount = in.getInt();
      const int side = in.getByte();
      if (side == kTai || side == kXiu) bet(session, amount, side);
      return;
    }
    case Command::History: {
      Message answer(Command::History);
      const auto found = histories_.find(session.account->id);
      const std::deque<Outcome> none;
      const std::deque<Outcome>& history = found == histories_.end() ? none : found->second;
      answer.list<Count::Int>(history, writeOutcome);
      return session.send(answer);
    }
    case Command::Cheat: {
      // The coming outcome is told, or chosen.
      const int kind = in.getShort();
      if (kind == 1 || kind == 2) {
        // 6 + 5 + 4 is 15, so Tai; 1 + 2 + 3 is 6, so Xiu.
        planDice(kind == 1 ? std::array<int, 3>{6, 5, 4} : std::array<int, 3>{1, 2, 3});
        return session.send(Message(Command::Cheat).byte(kind + 1));
      }
      const std::array<int, 3> coming = plannedDice_.value_or(std::array<int, 3>{});
      return session.send(Message(Command::Cheat).byte(plannedDice_ ? sideOf(coming) : kTai));
    }
    default: return;
  }
}

// viewers_ holds plain pointers, so a session left in it would be written to after it has closed.
void TaiXiu::onClosed(Session& session) { std::erase(viewers_, &session); }

}  // namespace cardhall::sandbox
