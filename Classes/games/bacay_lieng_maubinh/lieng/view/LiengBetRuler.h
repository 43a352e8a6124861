// An earlier form of the raise: a column at the right edge with an all-in caption, on the shared bet ruler. The table
// raises through LiengToPopup, and nothing opens this one.
#pragma once

#include "games/table/BetRuler.h"

namespace cardhall {

class LiengController;

class LiengBetRuler : public BetRuler {
 public:
  // `onConfirm` runs before the raise is sent and the ruler taken away.
  LiengBetRuler(LiengController& controller, Callback onConfirm);

 private:
  void onConfirmBtnClicked(int step, Gold bet);

  LiengController& controller_;
  Callback onConfirm_;
};

}  // namespace cardhall
