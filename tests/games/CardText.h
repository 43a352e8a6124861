// Cards written as text for the tests of the rules: "3s Td Ah" is the three of spades, ten of diamonds, ace of hearts.
#pragma once

#include <algorithm>
#include <cstddef>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "games/table/rules/Card.h"

namespace cardhall::test {

class CardText {
 public:
  // `ranks` has the letter of each rank index, and `suits` of each suit index, since every game numbers its deck in its
  // own way.
  constexpr explicit CardText(std::string_view ranks, std::string_view suits = "scdh") : ranks_(ranks), suits_(suits) {}

  std::vector<Card> operator()(std::string_view text) const {
    std::vector<Card> cards;
    for (std::size_t i = 0; i < text.size(); i += 3) {
      cards.push_back(Card::of(indexOf(text.at(i), ranks_), indexOf(text.at(i + 1), suits_)));
    }
    return cards;
  }

  std::string write(std::span<const Card> cards) const {
    std::string text;
    for (Card card : cards) {
      if (!text.empty()) text += ' ';
      text += ranks_[static_cast<std::size_t>(card.rankIndex())];
      text += suits_[static_cast<std::size_t>(card.suitIndex())];
    }
    return text;
  }

 private:
  static int indexOf(char letter, std::string_view letters) {
    const std::size_t index = letters.find(letter);
    if (index == std::string_view::npos) throw std::invalid_argument("not a card");
    return static_cast<int>(index);
  }

  std::string_view ranks_;
  std::string_view suits_;
};

// Different cards, in any order, from the ids `firstId` and up. A short deck is rich in combinations.
inline std::vector<Card> randomCards(std::mt19937& random, std::size_t count, int firstId = 0) {
  std::vector<Card> deck;
  for (int id = firstId; id < Card::kDeckSize; ++id) deck.emplace_back(id);
  std::ranges::shuffle(deck, random);
  deck.resize(count);
  return deck;
}

}  // namespace cardhall::test
