// The ruler on which a player picks the bet against the dealer.
#pragma once

#include "games/table/BetRuler.h"

namespace cardhall {

// Hidden at first. While it shows, the table below takes no touches.
class BaCayBetRuler : public BetRuler {
 public:
  BaCayBetRuler();

  bool touchBegan(const Touch&) override { return isVisible(); }
};

}  // namespace cardhall
