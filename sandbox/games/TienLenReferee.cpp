// The referee of Tien Len: who has won in each of its three modes, and what that costs the others.
#include "games/tienlen_sam/shedding/rules/SheddingPenalty.h"
#include "sandbox/games/SheddingReferee.h"

namespace cardhall::sandbox {
namespace {

class TienLenReferee : public SheddingReferee {
 public:
  explicit TienLenReferee(Room& room) : SheddingReferee(room, kTienLen) {}

 private:
  SheddingMode mode() const { return static_cast<SheddingMode>(room_.mode()); }

  bool isDecidedBy(int seat) override {
    if (countCards(seat) > 0) return false;
    hands_[seat].rank = static_cast<SheddingRank>(room_.players().size() - holders().size());
    return mode() != SheddingMode::Traditional || holders().size() == 1;
  }

  // Those left with cards pay the winner. Of the places between, the third pays the second.
  void settle() override {
    for (const int seat : holders()) {
      if (seat == getWinner()) continue;
      hands_[seat].rank = SheddingRank::Last;
      room_.transfer(seat, getWinner(), getLoss(seat));
    }
    const auto third = std::ranges::find(hands_, SheddingRank::Third, &Hand::rank);
    const auto second = std::ranges::find(hands_, SheddingRank::Second, &Hand::rank);
    if (third == hands_.end()) return;
    room_.transfer(static_cast<int>(third - hands_.begin()), static_cast<int>(second - hands_.begin()), room_.bet());
  }

  // Two bets, or one for each card where cards are counted; double when shut out, and half a bet for each penalty card.
  Gold getLoss(int seat) const {
    const Gold stake = room_.bet() * (mode() == SheddingMode::CardCounting ? countCards(seat) : 2);
    if (wasWonAtOnce()) return stake;
    const Gold penalty = room_.bet() / 2 * std::ssize(GetListThoiCard(hands_[seat].cards));
    return (wasShutOut(seat) ? 2 * stake : stake) + penalty;
  }

  Message fineNotice(int payer, int payee, Gold amount) const override {
    return Message(SheddingCommand::FineMoney).int64(-amount).byte(payer).byte(payee).int64(amount);
  }
};

}  // namespace

std::unique_ptr<Referee> makeTienLenReferee(Room& room) { return std::make_unique<TienLenReferee>(room); }

}  // namespace cardhall::sandbox
