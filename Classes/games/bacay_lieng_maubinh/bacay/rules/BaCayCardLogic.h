// A card's number read with the two as the lowest rank. The table's own cards count from the ace.
#pragma once

#include "games/table/rules/Card.h"

namespace cardhall {

class BaCayCardLogic {
 public:
  constexpr explicit BaCayCardLogic(int number = Card::kDeckSize) : number_(number) {}

  constexpr void SetCard(int number) { number_ = number; }
  // 2..14, and 1..4.
  constexpr int GetNumber() const { return number_ / Card::kSuitCount + 2; }
  constexpr int GetSuit() const { return number_ % Card::kSuitCount + 1; }
  // 1 is black and 0 red; 2 is for a number that has no suit.
  constexpr int GetColor() const { return GetSuit() < 1 ? 2 : GetSuit() <= 2 ? 1 : 0; }

 private:
  int number_;
};

}  // namespace cardhall
