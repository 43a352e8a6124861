// What a card is worth in Mau Binh.
#pragma once

#include "games/table/rules/Card.h"

namespace cardhall {

struct MBCardLogic {
  static constexpr int kTwo = 2;
  static constexpr int kAce = 14;

  static constexpr int GetNumber(Card card) { return card.rankIndex() + kTwo; }
  // 1 spade, 2 club, 3 diamond, 4 heart.
  static constexpr int GetSuit(Card card) { return card.suitIndex() + 1; }
  // 1 black, 0 red.
  static constexpr int GetColor(Card card) { return GetSuit(card) <= 2 ? 1 : 0; }
};

}  // namespace cardhall
