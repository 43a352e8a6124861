// Xoc Dia: four coins are shaken under a bowl, and the players bet on how they have fallen.
#pragma once

#include <deque>
#include <set>

#include "sandbox/games/XocDiaBets.h"
#include "sandbox/room/Referee.h"

namespace cardhall::sandbox {

// A dealer pays the winners and keeps the lost stakes, except on the doors that the dealer sells: those bets go back.
// Without a dealer, even plays against odd, and the heavier side gets its excess back. A person who registers deals
// from the next game on; while nobody does, a bot deals two games in every three.
//
// A preset deal is the result's door and then, if given, the dealer's seat or Room::kNoSeat.
class XocDiaReferee : public Referee {
 public:
  // Numbered as in a snapshot.
  enum class Step { None = 0, Betting = 3, Selling = 7, Closed, Revealing };

  using Referee::Referee;

  Step step() const { return step_; }
  int dealer() const { return dealer_; }
  const XocDiaBets& bets() const { return bets_; }

  void startGame() override;
  void onRequest(int seat, Request& request) override;
  Message snapshot(int seat) const override;
  Message watcherView(int seat) const override;
  void onTableShown(int seat) override;
  void onSeatVacated(int seat) override;

 private:
  bool hasDealer() const { return dealer_ != Room::kNoSeat; }
  Gold minDealerGold() const;
  bool canDeal(int seat) const { return room_.isPlaying(seat) && room_.gold(seat) >= minDealerGold(); }
  int chooseDealer();
  void registerDealer(int seat);
  void unregisterDealer(int seat);

  void planBets(int bot);
  void bet(int seat, int doorId, int chip);
  void takeBetsBack(int seat);
  void closeBetting();
  void sell(int seat, int doorId);
  void coverAll(int seat);
  void refund(XocDiaDoor door, Gold amount);
  void closeDoors();
  void reveal();
  void tellGold(int seat) const;

  Step step_ = Step::None;
  XocDiaDoor result_ = XocDiaDoor::TwoAndTwo;
  XocDiaBets bets_;
  int dealer_ = Room::kNoSeat;
  // The person who has asked to deal.
  int volunteer_ = Room::kNoSeat;
  // The doors that the dealer can no longer sell.
  std::set<XocDiaDoor> decided_;
  std::deque<XocDiaDoor> history_;
};

}  // namespace cardhall::sandbox
