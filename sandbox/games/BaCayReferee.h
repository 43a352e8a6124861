// Ba Cay: a dealer ("chuong") plays a hand of three cards against each of the others.
#pragma once

#include <optional>
#include <tuple>

#include "sandbox/room/Referee.h"

namespace cardhall::sandbox {

// Points are the sum of the cards, the ace counting one and the tens and faces nothing, modulo ten; a sum of 0 is 10,
// the best but for three of a kind ("sap"). Equal points go to the hand with the higher best card: by rank with the
// ace on top, then by suit with diamonds on top. So no two hands are ever equal. A win pays the bet once, twice on ten
// points and three times on a sap; the house takes its fee from winnings only.
//
// Beside the bet, each player may pay one bet into the side pot ("ga"), which the best hand among the payers takes, and
// two players who are not the dealer may agree on a side bet ("danh bien") at one of the room's two levels. A bet or a
// stake leaves the seat when it is placed; nobody can bet what a loss at three times could not pay.
//
// Without a dealer, or with one who could not pay everyone, the players draw a card each for the place. The best of
// those who beat the dealer with ten points or a sap deals next. A preset deal fixes the cards drawn for the dealer's
// place when there is a contest, in the order of the seats, and otherwise the hands: the first player has the top three
// cards, the next player the next three, and so on.
class BaCayReferee : public Referee {
 public:
  // Numbered as in a snapshot.
  enum class Phase { None = 0, Betting = 2, Peeking = 3, Result = 4, Contest = 6 };

  static constexpr int kHandSize = 3;
  static constexpr int kMostMultiplier = 3;
  static constexpr int kCapDivisor = kMostMultiplier;
  static constexpr int kLargestInBets = 20;
  static constexpr int kSideBetLevelsInBets[] = {2, 5};

  struct Strength {
    std::tuple<bool, int, int, int> key() const { return {isSap, sapRank, points, bestCard}; }
    friend bool operator<(const Strength& a, const Strength& b) { return a.key() < b.key(); }
    friend bool operator>(const Strength& a, const Strength& b) { return b < a; }

    bool isSap = false;
    int sapRank = 0;
    int points = 0;
    int bestCard = 0;
  };

  using Referee::Referee;

  static int pointsOf(const std::vector<Card>& hand);
  static Strength strengthOf(const std::vector<Card>& hand);
  static int multiplierOf(const std::vector<Card>& hand);

  Phase phase() const { return phase_; }
  // Room::kNoSeat while there is none.
  int dealer() const { return dealer_; }
  Gold potStake() const { return room_.bet(); }
  Gold sideBetLevel(int level) const { return kSideBetLevelsInBets[level] * room_.bet(); }

  void startGame() override;
  void onRequest(int seat, Request& request) override;
  Message snapshot(int seat) const override;
  Message watcherView(int seat) const override;
  void onTableShown(int seat) override;
  void onSeatVacated(int seat) override;

 private:
  struct Hand {
    std::vector<Card> cards;
    std::optional<Gold> bet;
    bool isInPot = false;
    bool isShown = false;
  };

  struct SideBet {
    int inviter = Room::kNoSeat;
    int invitee = Room::kNoSeat;
    int level = 0;
    bool isAgreed = false;
  };

  bool isPunter(int seat) const { return room_.isPlaying(seat) && seat != dealer_; }
  std::vector<int> punters() const;
  // Whether the seat plays, and could pay every other player three times the smallest bet.
  bool canDeal(int seat) const;
  Gold betCap() const;
  // What the seat has at stake that a loss would multiply.
  Gold exposure(int seat) const;
  // Whether the seat can put `stake` down and still pay the rest of every loss.
  bool canCover(int seat, Gold stake, bool isMultiplied = true) const;
  SideBet* findSideBet(int a, int b);
  const SideBet* findSideBet(int a, int b) const;

  void holdContest();
  void deal();
  void planBot(int bot);
  void bet(int seat, Gold amount);
  void joinPot(int seat);
  void invite(int seat, int level, int invitee);
  void answer(int seat, int inviter, bool accepts);
  void agree(SideBet& sideBet);
  void closeBetting();
  void reveal(int seat);
  void showDown();
  Gold afterFee(Gold winnings) const;
  void settleSideBets();
  void finish();

  Message& writeDeck(Message& message, int seat, int reader) const;

  Phase phase_ = Phase::None;
  int dealer_ = Room::kNoSeat;
  int nextDealer_ = Room::kNoSeat;
  Gold cap_ = 0;
  Gold pot_ = 0;
  std::vector<Hand> hands_;
  std::vector<SideBet> sideBets_;
};

}  // namespace cardhall::sandbox
