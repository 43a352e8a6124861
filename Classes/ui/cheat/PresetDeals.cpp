#include "ui/cheat/PresetDeals.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace cardhall {
namespace {

constexpr int kFullDeck = 52;
constexpr int kBaCayDeck = 36;

// Presets `first` to `last` have `size` cards: those of the opening, then others in an order of the preset's own.
struct Recipe {
  int first;
  int last;
  std::size_t size;
  PresetDeal opening = {};
  PresetDeal leftOut = {};
};

PresetDeal orderedDeck(int size) {
  PresetDeal deck(size);
  std::iota(deck.begin(), deck.end(), 0);
  return deck;
}

// By hand, because std::shuffle differs between libraries and a preset must be the same deal everywhere.
PresetDeal shuffledDeck(int size, int seed) {
  PresetDeal deck = orderedDeck(size);
  std::mt19937 random(seed);
  for (std::size_t left = deck.size(); left > 1; --left) std::swap(deck[left - 1], deck[random() % left]);
  return deck;
}

PresetDeal prepare(int preset, int deckSize, const std::vector<Recipe>& recipes) {
  const auto recipe = std::find_if(recipes.begin(), recipes.end(), [preset](const Recipe& each) {
    return preset >= each.first && preset <= each.last;
  });
  if (recipe == recipes.end()) return {};

  PresetDeal rest = shuffledDeck(deckSize, preset);
  for (const int id : recipe->opening) std::erase(rest, id);
  for (const int id : recipe->leftOut) std::erase(rest, id);
  PresetDeal deal = recipe->opening;
  deal.insert(deal.end(), rest.begin(), rest.end());
  deal.resize(recipe->size);
  return deal;
}

}  // namespace

PresetDeal TLMNConfigCard::getConfigcards(int preset) {
  // The first deal, with the three of spades in another hand.
  if (preset == 2) {
    PresetDeal deal = getConfigcards(1);
    std::iter_swap(deal.begin(), std::find(deal.begin(), deal.end(), 41));
    return deal;
  }
  static const std::vector<Recipe> kRecipes{
      {1, 1, 52, {0, 4, 5, 8, 9, 12, 13, 16, 17, 19, 22, 21, 45}},
      {3, 3, 52, {48, 49, 50, 51}},                                    // Four twos.
      {4, 4, 52, {0, 1, 2, 3}},                                        // Four threes.
      {5, 5, 52, {0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48}},  // The dragon, a straight of every rank.
      {6, 6, 52, {0, 1, 8, 9, 16, 17, 24, 25, 32, 33, 40, 41}},        // Six pairs.
      {7, 7, 52, {2, 6, 7, 14, 18, 23, 26, 30, 31, 38, 42, 47, 50}},   // All red.
      {8, 8, 52, {4, 5, 8, 9, 12, 13}},                                // Three consecutive pairs.
      {9, 9, 52, {20, 21, 22, 23}},                                    // Four of a kind.
      {10, 13, 52},
      {14, 14, 51, {}, {2}},
      {15, 15, 26, {0, 4, 8, 12, 16, 20, 24, 28, 32, 36, 40, 44, 48, 1, 2, 3, 5, 6, 7, 9, 10, 11, 17, 18, 19, 25}},
      {16, 26, 26},
      {27, 27, 39},
      {28, 28, 13},
  };
  return prepare(preset, kFullDeck, kRecipes);
}

PresetDeal MBConfigCards::getConfigCards(int preset) {
  static const std::vector<Recipe> kRecipes{
      {1, 1, 13, {1, 5, 9, 13, 17, 21, 25, 29, 33, 37, 41, 45, 49}},  // A whole suit.
      {2, 2, 52, orderedDeck(kFullDeck)},
      {3, 3, 52, {46, 27, 24, 39, 23, 31, 29, 30, 16, 12, 8, 4, 0}},
      {4, 4, 52, {0, 5, 10, 15, 16, 21, 26, 31, 32, 37, 42, 47, 48}},  // The dragon.
      {5, 5, 52, {0, 1, 8, 9, 16, 17, 24, 25, 32, 33, 40, 41, 50}},    // Six pairs.
      {6, 6, 52, {0, 8, 20, 28, 44, 5, 13, 25, 33, 49, 2, 18, 38}},    // Three flushes.
      {7, 19, 52},
      {20, 26, 26},
      {27, 30, 52},
      {31, 31, 26},
  };
  return prepare(preset, kFullDeck, kRecipes);
}

PresetDeal BaCayConfigCards::getConfigCards(int preset) {
  static const std::vector<Recipe> kRecipes{
      {1, 1, 26},
      {2, 3, 28},
      {4, 4, 6, {2, 3, 1, 34, 35, 32}},
      {5, 5, 6, {28, 29, 30, 34, 35, 32}},
      {10, 10, 9, {33, 34, 35, 12, 21, 25, 15, 8, 4}},
      {11, 17, 9},
      {18, 20, 12},
  };
  return prepare(preset, kBaCayDeck, kRecipes);
}

PresetDeal PhomConfigCards::getConfigCards(int preset) {
  static const std::vector<Recipe> kRecipes{
      {0, 0, 28, {0, 1, 27, 4, 3, 29, 8, 5, 31}},
      {1, 1, 28, {0, 1, 2, 12, 16, 20, 41, 45, 49}},  // Three melds.
      {2, 6, 28},
      {7, 8, 37},
      {9, 9, 19},
      {10, 10, 28},
      {11, 11, 16},
      {12, 13, 18},
      {14, 14, 36},
      {15, 15, 21},
  };
  return prepare(preset, kFullDeck, kRecipes);
}

}  // namespace cardhall
