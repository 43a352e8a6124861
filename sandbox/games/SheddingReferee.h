// What the referees of Tien Len and Sam share: the deal, the tricks, the result and the snapshots.
#pragma once

#include <optional>

#include "games/tienlen_sam/shedding/SheddingCodes.h"
#include "games/tienlen_sam/shedding/SheddingVariant.h"
#include "sandbox/room/Referee.h"

namespace cardhall::sandbox {

class SheddingReferee : public Referee {
 public:
  SheddingReferee(Room& room, const SheddingVariant& variant) : Referee(room), variant_(variant) {}

  void startGame() override;
  void onRequest(int seat, Request& request) override;
  Message snapshot(int seat) const override;
  Message watcherView(int seat) const override;

 protected:
  using Cards = SheddingCards;

  struct Hand {
    Cards::List cards;
    bool hasPassed = false;
    SheddingRank rank = SheddingRank::None;
  };

  // Everyone has seen the cards, and nobody has won with them at once.
  virtual void openGame() { beginTrick(getFirstLeader()); }
  // `seat` has just thrown. True when that ends the game.
  virtual bool isDecidedBy(int seat) = 0;
  // Ranks the players who have no rank yet, and moves the gold.
  virtual void settle() = 0;
  virtual Message fineNotice(int payer, int payee, Gold amount) const = 0;

  int getFirstLeader() const;
  void beginTrick(int leader);
  // The seat that came first, or won at once.
  int getWinner() const;
  bool wasWonAtOnce() const { return hands_[getWinner()].rank == SheddingRank::InstantWin; }
  // "Cong": the game was played out, and this seat could not throw a single card.
  virtual bool wasShutOut(int seat) const { return !wasWonAtOnce() && countCards(seat) == variant_.handSize; }
  // The bots beat this seat's plays at any price.
  virtual bool isThreat(int seat) const { return countCards(seat) <= 2; }
  int countCards(int seat) const { return static_cast<int>(hands_[seat].cards.size()); }
  // The players who still hold cards.
  std::vector<int> holders() const;

  // By seat.
  std::vector<Hand> hands_;

 private:
  void showHands();
  void beginTurn(int seat, bool isNewTrick);
  void moveFor(int seat);
  void play(int seat, const Cards::List& cards);
  void pass(int seat);
  void passTurnOn(int seat);
  void fineCut(int cutter, Cards::View cards);
  void endGame(double pause);
  void announceResult();

  std::optional<SheddingInstantWin> findInstantWin(Cards::View hand) const;
  void writePassed(Message& message) const;

  SheddingVariant variant_;
  Cards::List lastPlay_;
  int lastThrower_ = Room::kNoSeat;
  // Nobody's during the pauses.
  int turn_ = Room::kNoSeat;
  int lastWinnerId_ = -1;
};

}  // namespace cardhall::sandbox
