// Mau Binh: everyone arranges thirteen cards at once, and every two players settle their three rows ("chi").
#include <algorithm>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBGameRule.h"
#include "sandbox/games/MauBinhArranger.h"
#include "sandbox/room/Referee.h"

namespace cardhall::sandbox {
namespace {

// These numbers head the messages both ways, so a change here has to be made in the clients too.
enum class Command {
  Ready = 3016,
  Unready = 3017,
  RequestCards = 3018,
  CompareChi = 3019,
  Scoop = 3020,
  Summary = 3021,
  AnnounceHands = 3023,
  ChiIndex = 3025,
  EndCards = 3028,
};

// Sent as a number, 0 to 2, in snapshot and watcherView, so the order matters. The wait for late
// hands still counts as Arranging.
enum class Phase { None, Arranging, Comparing };

constexpr int kHandSize = MBGroupCardLogic::kHandSize;
constexpr int kChiCount = 3;
constexpr int kHiddenCard = 255;

// In bets. A chi is worth one, and winning all three counts double; so does a foul.
constexpr int kFoulStake = 2 * kChiCount;
constexpr int kOneSuitStake = 50;

constexpr int kArrangeSeconds = 60;
// The client's countdown shows its first number twice.
constexpr double kArrangeGrace = 1;
constexpr double kCollectSeconds = 1.5;
constexpr double kShortPause = 0.8;
constexpr double kAnnounceSeconds = 2.5;
constexpr double kChiSeconds = 3.5;
constexpr double kScoopSeconds = 2.4;
constexpr double kSummarySeconds = 5;

class MauBinhReferee : public Referee {
 public:
  using Referee::Referee;

  void startGame() override {
    phase_ = Phase::Arranging;
    isTimeUp_ = false;
    comparedChi_ = 0;
    hands_ = room_.deal(kHandSize);
    isReady_.assign(room_.seatCount(), false);
    // The phase runs for 61 seconds while the clients are told 60; arrangingSecondsLeft takes the
    // extra second off again.
    room_.startPhase(kArrangeSeconds + kArrangeGrace, [this] { collect(); });
    for (const int seat : room_.players()) {
      Message deal = Message(TableCommand::GameStart).cards(hands_[seat]).int32(0).int32(kArrangeSeconds);
      room_.send(seat, writePlaying(deal));
      if (!room_.isBot(seat)) continue;
      room_.after(room_.dice().seconds(6, 14), [this, seat] { declare(seat, arrangeMauBinh(hands_[seat])); });
    }
  }

  // Ready is still accepted after the time is up, since phase_ stays Arranging until reveal; that
  // is how the answers to RequestCards get in. Unready is refused by then.
  void onRequest(int seat, Request& request) override {
    if (phase_ != Phase::Arranging || !room_.isPlaying(seat)) return;
    if (request.as<Command>() == Command::Ready) {
      request.payload.skip(1);
      std::vector<Card> cards;
      for (const int id : request.payload.getList(&MessageBuffer::getByte)) {
        if (const auto card = Card::fromId(id)) cards.push_back(*card);
      }
      // Ids that stand for no card have been dropped, so a wrong, missing or repeated card makes
      // the lists differ and the request is ignored. The order is free: a foul is accepted here
      // and paid for later.
      if (std::ranges::is_permutation(cards, hands_[seat])) declare(seat, cards);
    } else if (request.as<Command>() == Command::Unready && !isTimeUp_) {
      isReady_[seat] = false;
      room_.broadcast(Message(Command::Unready).byte(seat));
    }
  }

  Message snapshot(int seat) const override {
    Message message(TableCommand::TableInfoReconnect);
    room_.writeStatuses(message);
    room_.writePlayers(message);
    message.byte(arrangingSecondsLeft()).int64(room_.bet()).int32(room_.id()).byte(static_cast<int>(phase_));
    message.byte(room_.game().feePercent).byte(room_.owner()).byte(0).byte(seat).list(isReady_, &Message::flag);
    return writeHands(message, seat).list(shownKinds(), &Message::int32).byte(comparedChi_);
  }

  Message watcherView(int seat) const override {
    Message message = Message(TableCommand::ViewInfo).byte(static_cast<int>(phase_)).int32(arrangingSecondsLeft());
    writePlaying(message).list(isReady_, &Message::flag);
    room_.writeStatuses(message);
    return writeHands(message.list(shownKinds(), &Message::byte), seat).byte(comparedChi_);
  }

 private:
  // Gives 0 once collect has run, although a short phase is still counting down. The lower bound
  // covers the extra second, which would otherwise show as -1 at the end.
  int arrangingSecondsLeft() const {
    return phase_ == Phase::Arranging && !isTimeUp_ ? std::max(room_.secondsLeft() - 1, 0) : 0;
  }

  Message& writePlaying(Message& message) const {
    return message.list(room_.seats(), [this](Message& out, int seat) { out.flag(room_.isPlaying(seat)); });
  }

  Message& writeHands(Message& message, int reader) const {
    return message.list(room_.seats(), [&](Message& out, int seat) {
      const bool isShown = seat == reader || phase_ == Phase::Comparing;
      out.list(hands_[seat], [&](Message& hand, Card card) { hand.byte(isShown ? card.id() : kHiddenCard); });
    });
  }

  // Until the comparison each seat is reported as Ordinary, or a special hand or a foul would be
  // given away while others still arrange theirs.
  std::vector<int> shownKinds() const {
    std::vector<int> kinds;
    for (const int seat : room_.seats()) {
      kinds.push_back(static_cast<int>(phase_ == Phase::Comparing ? kindOf(seat) : MBHandKind::Ordinary));
    }
    return kinds;
  }

  MBPlayerCardLogic handOf(int seat) const { return MBPlayerCardLogic(hands_[seat]); }
  MBHandKind kindOf(int seat) const { return handOf(seat).GetPlayerCardsKind().value_or(MBHandKind::Ordinary); }

  // Those whose chi are compared.
  std::vector<int> contenders() const {
    std::vector<int> seats = room_.players();
    std::erase_if(seats, [this](int seat) { return kindOf(seat) != MBHandKind::Ordinary; });
    return seats;
  }

  // The comparison is shown as one seat meets the others: to each contender their own, to everyone else the first's.
  int viewpointOf(int seat) const {
    // There must be a contender, or front() has nothing to return. announce sees to it: it starts
    // the comparison when everyone is ordinary or at least two are.
    const std::vector<int> seats = contenders();
    return std::ranges::count(seats, seat) > 0 ? seat : seats.front();
  }

  // The following five answer what `a` wins from `b`, in bets.

  int chiStake(int a, int b, MBChi chi) const {
    // Answers of 1 and -1 give (1 + 1) / 2 = 1, and two answers of -1 give 0. Swapping a and b
    // flips the sign, so what one wins the other loses.
    const MBGroupCardLogic first = handOf(a).chi(chi);
    const MBGroupCardLogic second = handOf(b).chi(chi);
    // Asked both ways, since equal straights each lose to the other.
    return (MBGameRule::SoSanhChi(first, second) - MBGameRule::SoSanhChi(second, first)) / 2;
  }

  int lead(int a, int b) const {
    int sum = 0;
    for (const MBChi chi : kMBChis) sum += chiStake(a, b, chi);
    return sum;
  }

  // Counts the lead a second time when one side takes all three chi: 3 + 3 = 6, as much as a foul
  // costs. Two wins and a tie add nothing.
  int scoopStake(int a, int b) const { return std::abs(lead(a, b)) == kChiCount ? lead(a, b) : 0; }

  // For when not both hands are ordinary. Two special hands are quits, and so are two fouls.
  int claim(int a, int b) const {
    if (isMauBinh(kindOf(b))) return 0;
    if (kindOf(a) == MBHandKind::RongCuon) return kOneSuitStake;
    // Tested before the foul, so a special hand that meets a foul takes its own stake and not the
    // foul's as well.
    if (isMauBinh(kindOf(a))) return MBGameRule::SoSanhBai(handOf(a), handOf(b)).extraA;
    return kindOf(b) == MBHandKind::Fouled ? kFoulStake : 0;
  }

  // The two claims are set against each other. If a has fouled and b is ordinary, that is 0 - 6 =
  // -6; two fouls give 6 - 6 = 0.
  int stake(int a, int b) const {
    const bool areOrdinary = kindOf(a) == MBHandKind::Ordinary && kindOf(b) == MBHandKind::Ordinary;
    return areOrdinary ? lead(a, b) + scoopStake(a, b) : claim(a, b) - claim(b, a);
  }

  void declare(int seat, const std::vector<Card>& cards) {
    hands_[seat] = cards;
    isReady_[seat] = true;
    room_.broadcast(Message(Command::Ready).byte(seat));
    if (std::ranges::all_of(room_.players(), [this](int player) { return isReady_[player]; })) reveal();
  }

  void collect() {
    isTimeUp_ = true;
    // Late hands have 1.5 seconds to arrive. If they complete the table sooner, declare goes to
    // reveal at once.
    room_.startPhase(kCollectSeconds, [this] { reveal(); });
    for (const int seat : room_.players()) {
      if (!isReady_[seat]) room_.send(seat, Message(Command::RequestCards));
    }
  }

  void reveal() {
    // Changed first, so that onRequest takes no more hands and snapshots begin to show the cards.
    phase_ = Phase::Comparing;
    for (const int seat : room_.players()) {
      // One who has lost the connection should not lose by a foul as well.
      if (!isReady_[seat]) hands_[seat] = arrangeMauBinh(hands_[seat]);
      room_.broadcast(
          Message(Command::EndCards).cards(hands_[seat]).byte(0).byte(seat).byte(static_cast<int>(kindOf(seat))));
    }
    room_.startPhase(kShortPause, [this] { announce(); });
  }

  void announce() {
    if (contenders() == room_.players()) return compareNextChi();
    // Special hands go out first, fouls in a second message, with 0 for the seats not meant. A
    // fouled seat facing two ordinary hands shows -6 - 6 = -12 bets.
    for (const bool isAboutSpecialHands : {true, false}) {
      const auto writeAmount = [&](Message& out, int seat) {
        int sum = 0;
        const bool isMeant = isAboutSpecialHands ? isMauBinh(kindOf(seat)) : kindOf(seat) == MBHandKind::Fouled;
        for (const int other : room_.players()) sum += isMeant ? stake(seat, other) : 0;
        out.int64(sum * room_.bet());
      };
      room_.broadcast(Message(Command::AnnounceHands).flag(isAboutSpecialHands).list(room_.seats(), writeAmount));
    }
    // A lone contender has nobody to compare with, so the rows and the scoops are skipped.
    room_.startPhase(kAnnounceSeconds, [this] { contenders().size() > 1 ? compareNextChi() : settle(); });
  }

  void compareNextChi() {
    if (comparedChi_ == kChiCount) return showScoops();
    // Picks the row by the old count and then raises it, so the clients get rows numbered 1 to 3.
    const MBChi chi = kMBChis[comparedChi_++];
    room_.broadcast(Message(Command::ChiIndex).byte(comparedChi_));
    for (const int seat : room_.seats()) {
      const int a = viewpointOf(seat);
      for (const int b : contenders()) {
        if (b == a) continue;
        // The amount below is signed for b, the last byte for a: if a wins at a bet of 500, the
        // message carries -500 and 1.
        const int result = chiStake(a, b, chi);
        room_.send(
            seat,
            Message(Command::CompareChi).int64(-result * room_.bet()).byte(comparedChi_).byte(a).byte(b).byte(result));
      }
    }
    room_.startPhase(kChiSeconds, [this] { compareNextChi(); });
  }

  void showScoops() {
    room_.broadcast(Message(Command::CompareChi).int64(0).byte(kChiCount + 1).byte(0).byte(0).byte(0));
    bool isAnyShown = false;
    for (const int seat : room_.seats()) {
      const int a = viewpointOf(seat);
      std::vector<Gold> amounts(room_.seatCount());
      for (const int b : contenders()) amounts[b] = scoopStake(a, b) * room_.bet();
      if (std::ranges::count(amounts, 0) == room_.seatCount()) continue;
      isAnyShown = true;
      room_.send(seat, Message(Command::Scoop).list(amounts, &Message::int64).int32(a));
    }
    room_.startPhase(isAnyShown ? kScoopSeconds : kShortPause, [this] { settle(); });
  }

  void settle() {
    // Matters when the comparison was skipped: snapshots then report it as done.
    comparedChi_ = kChiCount;
    for (const int a : room_.players()) {
      for (const int b : room_.players()) room_.transfer(b, a, stake(a, b) * room_.bet());
    }
    const auto writeGain = [this](Message& out, int seat) { out.int64(room_.gain(seat)); };
    room_.broadcast(Message(Command::Summary).list(room_.seats(), writeGain));
    // The fee comes off the winners after the summary has gone out, so the amounts there are
    // before the fee. A gain of 1000 at 5 percent gives 1000 * 95 / 100 - 1000 = -50.
    for (const int seat : room_.players()) {
      const Gold gain = room_.gain(seat);
      if (gain > 0) room_.addGold(seat, gain * (100 - room_.game().feePercent) / 100 - gain);
    }
    room_.startPhase(kSummarySeconds, [this] { room_.finishGame(); });
  }

  Phase phase_ = Phase::None;
  bool isTimeUp_ = false;
  int comparedChi_ = 0;
  // Indexed by seat. In the order dealt until declare or reveal puts in an arrangement, from the
  // top row down.
  std::vector<std::vector<Card>> hands_;
  std::vector<bool> isReady_;
};

}  // namespace

std::unique_ptr<Referee> makeMauBinhReferee(Room& room) { return std::make_unique<MauBinhReferee>(room); }

}  // namespace cardhall::sandbox
