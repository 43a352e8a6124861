// The referee of Sam: the declaration before the first trick, and what each way of losing costs.
#include <set>

#include "sandbox/games/SheddingBot.h"
#include "sandbox/games/SheddingReferee.h"

namespace cardhall::sandbox {
namespace {

constexpr int kDeclarationSeconds = 8;
constexpr double kAnswerPauseSeconds = 1;

// What each loser pays otherwise is a bet for every card left.
constexpr int kBetsWhenShutOut = 15;
// For an instant win too.
constexpr int kBetsForSam = 20;

class SamReferee : public SheddingReferee {
 public:
  explicit SamReferee(Room& room) : SheddingReferee(room, kSam) {}

  void startGame() override {
    // Cleared here and not in openGame, which an instant win skips; settle would otherwise charge
    // by the last game's declaration.
    declarer_ = Room::kNoSeat;
    SheddingReferee::startGame();
  }

  void onRequest(int seat, Request& request) override {
    switch (request.as<SheddingCommand>()) {
      case SheddingCommand::SamDeclare: return declare(seat);
      case SheddingCommand::SamCancel: return decline(seat);
      default: return SheddingReferee::onRequest(seat, request);
    }
  }

  Message snapshot(int seat) const override {
    // One is added so that a seat still to answer does not read 0 in its last second; 0 says that
    // there is nothing to answer.
    return SheddingReferee::snapshot(seat).byte(undecided_.contains(seat) ? room_.secondsLeft() + 1 : 0);
  }

 private:
  void openGame() override {
    room_.broadcast(Message(SheddingCommand::SamRequest).byte(kDeclarationSeconds));
    // When the time runs out, those who are still silent count as declining and the usual leader
    // starts.
    room_.startPhase(kDeclarationSeconds, [this] { closeDeclaration(getFirstLeader()); });
    for (const int seat : room_.players()) {
      undecided_.insert(seat);
      if (!room_.isBot(seat)) continue;
      room_.after(room_.dice().seconds(1, 3),
                  [this, seat] { isWorthDeclaring(hands_[seat].cards) ? declare(seat) : decline(seat); });
    }
  }

  void declare(int seat) {
    // The first to declare gets it: closeDeclaration empties the set, so later answers, a bot's
    // pending one included, are dropped here or in decline.
    if (!undecided_.contains(seat)) return;
    declarer_ = seat;
    room_.broadcast(Message(SheddingCommand::SamDeclare).byte(seat));
    closeDeclaration(seat);
  }

  void decline(int seat) {
    if (undecided_.erase(seat) == 0) return;
    room_.broadcast(Message(SheddingCommand::SamCancel).byte(seat));
    if (undecided_.empty()) closeDeclaration(getFirstLeader());
  }

  void closeDeclaration(int leader) {
    undecided_.clear();
    room_.startPhase(kAnswerPauseSeconds, [this, leader] { beginTrick(leader); });
  }

  bool isDeclared() const { return declarer_ != Room::kNoSeat; }

  // Any answer to a declarer's play stops the declaration, and wins the game.
  bool isDecidedBy(int seat) override {
    const bool stops = isDeclared() && seat != declarer_;
    // play has already taken the cards out of the hand, so 0 means that this seat has just gone
    // out. A declarer with cards left plays on, while another seat wins here with cards still in
    // hand.
    if (!stops && countCards(seat) > 0) return false;
    hands_[seat].rank = SheddingRank::First;
    if (stops) {
      hands_[declarer_].rank = SheddingRank::Compensating;
      room_.broadcast(Message(SheddingCommand::SamFailed).byte(declarer_).byte(seat));
    } else if (isDeclared()) {
      room_.broadcast(Message(SheddingCommand::SamSuccess).byte(seat));
    }
    return true;
  }

  void settle() override {
    const int winner = getWinner();
    const bool hasSamFailed = isDeclared() && winner != declarer_;
    for (const int seat : room_.players()) {
      if (hasSamFailed) {
        // At a bet of 100 with two opponents, the declarer owes 2000 to each. The ranks stay as
        // isDecidedBy set them.
        if (seat != declarer_) room_.transfer(declarer_, seat, kBetsForSam * room_.bet());
      } else if (seat != winner) {
        hands_[seat].rank = SheddingRank::Last;
        room_.transfer(seat, winner, countBetsLost(seat) * room_.bet());
      }
    }
  }

  int countBetsLost(int seat) const {
    // At a bet of 100, a declared game or an instant win costs 2000 whatever is left in the hand;
    // otherwise a shut-out costs 1500 and seven cards left cost 700.
    if (isDeclared() || wasWonAtOnce()) return kBetsForSam;
    return wasShutOut(seat) ? kBetsWhenShutOut : countCards(seat);
  }

  // Against a declaration nobody is expected to throw.
  bool wasShutOut(int seat) const override { return !isDeclared() && SheddingReferee::wasShutOut(seat); }

  // moveFor turns this into pressure, so a bot answers the declarer whenever it legally can
  // instead of saving its twos and combinations.
  bool isThreat(int seat) const override { return seat == declarer_ || SheddingReferee::isThreat(seat); }

  Message fineNotice(int payer, int payee, Gold amount) const override {
    return Message(SheddingCommand::FineMoney).int64(amount).byte(payer).byte(payee);
  }

  // The players who may still declare.
  std::set<int> undecided_;
  int declarer_ = Room::kNoSeat;
};

}  // namespace

std::unique_ptr<Referee> makeSamReferee(Room& room) { return std::make_unique<SamReferee>(room); }

}  // namespace cardhall::sandbox
