// Sets of card numbers, one bit for each, from which the Mau Binh rules read a group's combinations without sorting it.
#pragma once

#include <bit>
#include <span>

#include "games/bacay_lieng_maubinh/maubinh/rules/MBCardLogic.h"

namespace cardhall {

struct MBNumbers {
  using Set = unsigned;

  static constexpr Set bitOf(int number) { return 1U << number; }
  // -1 for an empty set.
  static constexpr int highest(Set numbers) { return static_cast<int>(std::bit_width(numbers)) - 1; }
  static constexpr bool hasSeveral(Set numbers) { return (numbers & (numbers - 1)) != 0; }
  // An ace may also stand below the two.
  static constexpr Set withLowAce(Set numbers) {
    return numbers & bitOf(MBCardLogic::kAce) ? numbers | bitOf(1) : numbers;
  }
  // The numbers at which `length` consecutive ones end.
  static constexpr Set runTops(Set numbers, int length) {
    for (int i = 1; i < length; ++i) numbers &= numbers << 1;
    return numbers;
  }

  constexpr explicit MBNumbers(std::span<const Card> cards) {
    for (Card card : cards) {
      const Set bit = bitOf(MBCardLogic::GetNumber(card));
      fourTimes |= thrice & bit;
      thrice |= twice & bit;
      twice |= once & bit;
      once |= bit;
      suits |= 1U << card.suitIndex();
    }
  }

  constexpr Set exactlyOnce() const { return once & ~twice; }
  constexpr Set exactlyTwice() const { return twice & ~thrice; }
  constexpr Set exactlyThrice() const { return thrice & ~fourTimes; }
  constexpr Set straightTops(int length) const { return runTops(withLowAce(once), length); }
  constexpr bool isOneSuit() const { return suits != 0 && !hasSeveral(suits); }

  // The numbers held at least so many times.
  Set once = 0;
  Set twice = 0;
  Set thrice = 0;
  Set fourTimes = 0;
  unsigned suits = 0;
};

}  // namespace cardhall
