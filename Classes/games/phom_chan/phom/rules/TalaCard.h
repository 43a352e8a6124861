// A card as the rules of Phom ("Ta La") see it: its value, and whether it was eaten from another chair's discards.
#pragma once

#include <bitset>
#include <vector>

#include "games/table/rules/Card.h"

namespace cardhall {

class TalaCard {
 public:
  constexpr explicit TalaCard(Card value, bool eaten = false) : value_(value), eaten_(eaten) {}

  constexpr Card value() const { return value_; }
  constexpr int getId() const { return value_.id(); }
  // The rank: 0 is the ace, which is always low, and 12 the king.
  constexpr int getNum() const { return value_.rankIndex(); }
  // The suit: spade, club, diamond, heart.
  constexpr int getType() const { return value_.suitIndex(); }
  constexpr bool isEaten() const { return eaten_; }

  constexpr bool isDongChat(TalaCard other) const { return getType() == other.getType(); }
  constexpr bool isDongDiem(TalaCard other) const { return getNum() == other.getNum(); }
  // How many ranks this card stands above the other.
  constexpr int minus(TalaCard other) const { return getNum() - other.getNum(); }
  // Two cards are a "ca" when one more card would make a meld of them.
  constexpr bool isCa(TalaCard other) const {
    return isDongDiem(other) || (isDongChat(other) && minus(other) >= -2 && minus(other) <= 2);
  }

  static constexpr bool compareCard(TalaCard a, TalaCard b) { return a.value_ < b.value_; }
  constexpr bool operator==(const TalaCard&) const = default;

 private:
  Card value_;
  bool eaten_;
};

using TalaCards = std::vector<TalaCard>;

// Which cards of the deck a list holds, whatever their order.
class TalaCardSet {
 public:
  TalaCardSet() = default;
  explicit TalaCardSet(const TalaCards& cards) { insert(cards); }

  // False when the card was there already.
  bool insert(TalaCard card);
  void insert(const TalaCards& cards);
  // False when the card was not there.
  bool erase(TalaCard card);
  bool contains(TalaCard card) const;
  bool overlaps(const TalaCardSet& other) const { return (ids_ & other.ids_).any(); }

 private:
  std::bitset<Card::kDeckSize> ids_;
};

// The cards in their order, each once, and eaten if any copy is. Only a faulty server repeats a card; the searches
// start here so that they never work on more than a deck.
TalaCards distinctCards(const TalaCards& cards);
int countEaten(const TalaCards& cards);

}  // namespace cardhall
