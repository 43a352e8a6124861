// A seat at a table that has a dealer and stakes: Ba Cay's and Xoc Dia's.
#pragma once

#include "games/table/SeatView.h"

namespace cardhall {

// As large as its seat widget, which lies at kProfileZ.
class BettingSeat : public SeatView {
 public:
  static constexpr int kProfileZ = 100;

  BettingSeat(const st_PlayerFull& player, bool isOwn);

  bool isOwn() const { return isOwn_; }

  // The dealer's mark and frame.
  void setIsDealer(bool isDealer);
  // In the world.
  Vec2 getDealerIconPos() const { return dealerIcon_->getWorldBox().center(); }
  // The player's own seat also says that it is watching.
  void setViewer(bool isViewer) override;

  // Counts the gold up or down, and floats the change over the seat.
  void updateGoldWithTip(Gold change);

 private:
  bool isOwn_;
  Ref<Node> dealerIcon_;
};

}  // namespace cardhall
