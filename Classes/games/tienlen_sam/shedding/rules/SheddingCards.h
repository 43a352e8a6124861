// What a card is worth in Tien Len and Sam, and the questions that both games ask of a list of cards.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "games/table/rules/Card.h"

namespace cardhall {

// Numbers run from 3 to 15 and suits from spade to heart, so the order of the ids is the order of strength.
struct SheddingCards {
  using List = std::vector<Card>;
  using View = std::span<const Card>;

  static constexpr int kThree = 3;
  static constexpr int kAce = 14;
  static constexpr int kTwo = 15;

  static constexpr int getNum(Card card) { return card.rankIndex() + kThree; }
  // 1 spade, 2 club, 3 diamond, 4 heart.
  static constexpr int getType(Card card) { return card.suitIndex() + 1; }
  static constexpr bool isTwo(Card card) { return getNum(card) == kTwo; }

  // A copy in ascending order.
  static List sortCards(View cards);
  // The cards of one number, in the list's order.
  static List GetCardNumber(View cards, int number);
  static std::optional<Card> GetCardById(View cards, int id);
  static bool checkIn(Card card, View cards);
  static bool CheckDoubleCardNumber(View cards, int number);

  // These answer -1 for an empty list.
  static int GetCountCard(View cards, int number);
  static int GetMaxID(View cards);
  static int GetMinID(View cards);
  static int GetMaxNumber(View cards);
  static int GetMinNumber(View cards);

  // The sum of the suits.
  static int GetType(View cards);

  // Some cards, and all of one number.
  static bool isOneNumber(View cards);
  // "Tu quy" is four of a kind.
  static bool IsTuQuy(View cards);
  static bool HasTuQuy(View cards);
  static bool CardInFour(View cards, int number);
  static bool Has3Spade(View cards);
  static bool Has2(View cards);
  // Some cards, and nothing but twos.
  static bool is2Last(View cards);
  // Twelve cards that pair off in order, with at most one odd card below or above them.
  static bool HasSixPair(View cards);
};

}  // namespace cardhall
