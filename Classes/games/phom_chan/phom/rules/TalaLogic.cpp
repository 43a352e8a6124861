#include "games/phom_chan/phom/rules/TalaLogic.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <limits>
#include <optional>
#include <utility>

namespace cardhall {
namespace {

constexpr std::size_t kMostMelds = 3;
constexpr std::array<std::array<int, 3>, 4> kSuitsOfSets{{{0, 1, 2}, {0, 1, 3}, {0, 2, 3}, {1, 2, 3}}};

// Appends the melds as a solution when they hold all the eaten cards.
bool addSolution(std::vector<TalaSolution>& solutions, std::initializer_list<const TalaSuit*> melds, int eatenCount) {
  int placed = 0;
  for (const TalaSuit* meld : melds) placed += countEaten(meld->cards());
  if (placed != eatenCount) return false;
  TalaSolution& solution = solutions.emplace_back();
  for (const TalaSuit* meld : melds) solution.push_back(*meld);
  return true;
}

// Extends the melds in their order, and returns the cards that fit none.
TalaCards extendInOrder(TalaSolution& solution, const TalaCards& cards) {
  TalaCards leftovers = TalaLogic::copyDifferent(cards, solution);
  for (TalaSuit& meld : solution) TalaLogic::addCardsToSuit(meld, leftovers);
  return leftovers;
}

// Extends one or two melds, and tells whether they then hold every card. A run chooses before a set, since a card that
// fits both may be the run's bridge to further cards.
bool extendToCover(TalaSolution& solution, const TalaCards& cards) {
  if (solution.front().kind() == TalaSuit::Kind::Run) return extendInOrder(solution, cards).empty();
  TalaCards leftovers = TalaLogic::copyDifferent(cards, solution);
  for (auto meld = solution.rbegin(); meld != solution.rend(); ++meld) TalaLogic::addCardsToSuit(*meld, leftovers);
  return leftovers.empty();
}

// Takes out of the sorted cards those that make a "ca" with neither neighbour.
TalaCards takeIsolated(TalaCards& cards) {
  TalaCards isolated;
  for (auto card = cards.begin(); card != cards.end();) {
    const bool stays =
        (card != cards.begin() && card->isCa(card[-1])) || (card + 1 != cards.end() && card->isCa(card[1]));
    if (stays) {
      ++card;
    } else {
      isolated.push_back(*card);
      card = cards.erase(card);
    }
  }
  return isolated;
}

// Puts the card behind the first that is near it in its suit, without splitting a pair; last when there is none.
void insertBesidePartner(TalaCards& cards, TalaCard card) {
  auto partner =
      std::ranges::find_if(cards, [&](TalaCard other) { return !card.isDongDiem(other) && card.isCa(other); });
  if (partner == cards.end()) {
    cards.push_back(card);
    return;
  }
  if (partner + 1 != cards.end() && partner->isDongDiem(partner[1])) {
    std::iter_swap(partner, partner + 1);
    ++partner;
  }
  cards.insert(partner + 1, card);
}

}  // namespace

std::vector<TalaSuit> TalaLogic::findAllSuit(const TalaCards& cards) {
  std::array<std::optional<TalaCard>, Card::kDeckSize> deck;
  const auto held = [&](Card card) -> auto& { return deck[static_cast<std::size_t>(card.id())]; };
  for (TalaCard card : distinctCards(cards)) held(card.value()) = card;

  std::vector<TalaSuit> melds;
  const auto offer = [&](Card a, Card b, Card c, TalaSuit::Kind kind) {
    if (held(a) && held(b) && held(c)) TalaSuit::addSuit(melds, *held(a), *held(b), *held(c), kind);
  };
  for (int rank = 0; rank < Card::kRankCount; ++rank) {
    for (const auto& [a, b, c] : kSuitsOfSets) {
      offer(Card::of(rank, a), Card::of(rank, b), Card::of(rank, c), TalaSuit::Kind::Set);
    }
  }
  for (int rank = 0; rank + 2 < Card::kRankCount; ++rank) {
    for (int suit = 0; suit < Card::kSuitCount; ++suit) {
      offer(Card::of(rank, suit), Card::of(rank + 1, suit), Card::of(rank + 2, suit), TalaSuit::Kind::Run);
    }
  }
  return melds;
}

std::vector<TalaSolution> TalaLogic::getAllSolution(const TalaCards& cards) {
  const std::vector<TalaSuit> melds = findAllSuit(cards);
  const int eatenCount = countEaten(distinctCards(cards));
  std::vector<TalaSolution> solutions;
  for (auto a = melds.begin(); a != melds.end(); ++a) {
    bool paired = false;
    for (auto b = a + 1; b != melds.end(); ++b) {
      if (!kiemTraTrungQuan(*a, *b)) continue;
      paired = true;
      for (auto c = b + 1; c != melds.end(); ++c) {
        const bool disjoint = kiemTraTrungQuan(*a, *c) && kiemTraTrungQuan(*b, *c);
        if (disjoint && addSolution(solutions, {&*a, &*b, &*c}, eatenCount)) return solutions;
      }
      addSolution(solutions, {&*a, &*b}, eatenCount);
    }
    if (!paired) addSolution(solutions, {&*a}, eatenCount);
  }
  return solutions;
}

void TalaLogic::addCardsToSuit(TalaSuit& meld, TalaCards& leftovers) {
  // A card that was passed over may fit once the run has grown, so each search starts from the front.
  const auto nextFit = [&] {
    return std::ranges::find_if(leftovers, [&](TalaCard card) { return meld.accepts(card.value()); });
  };
  for (auto card = nextFit(); card != leftovers.end(); card = nextFit()) {
    meld.add(*card);
    leftovers.erase(card);
  }
}

TalaCards TalaLogic::copyDifferent(const TalaCards& cards, const TalaSolution& solution) {
  const TalaCardSet melded(cardsOf(solution));
  TalaCards others = cards;
  std::erase_if(others, [&](TalaCard card) { return melded.contains(card); });
  return others;
}

int TalaLogic::getSum(const TalaCards& cards) {
  int sum = 0;
  for (TalaCard card : cards) sum += card.getNum();
  return sum;
}

int TalaLogic::getPoint(const TalaCards& cards) { return getSum(cards) + static_cast<int>(cards.size()); }

TalaCards TalaLogic::tuDongHaBai(const TalaCards& cards) {
  const TalaCards distinct = distinctCards(cards);
  TalaSolution best;
  int least = std::numeric_limits<int>::max();
  for (TalaSolution& solution : getAllSolution(distinct)) {
    const TalaCards leftovers = extendInOrder(solution, distinct);
    if (leftovers.empty()) return cardsOf(solution);
    if (const int sum = getSum(leftovers); sum < least) {
      least = sum;
      best = std::move(solution);
    }
  }
  return cardsOf(best);
}

TalaSolution TalaLogic::kiemTraHaBai(const TalaCards& cards) {
  const TalaCards distinct = distinctCards(cards);
  std::vector<TalaSolution> solutions = getAllSolution(distinct);
  if (!solutions.empty() && solutions.back().size() == kMostMelds) {
    extendInOrder(solutions.back(), distinct);
    return solutions.back();
  }
  for (TalaSolution& solution : solutions) {
    if (extendToCover(solution, distinct)) return solution;
  }
  return {};
}

bool TalaLogic::kiemTraAnQuan(const TalaCards& hand, Card card) {
  TalaCards after = hand;
  after.emplace_back(card, true);
  return !getAllSolution(after).empty();
}

bool TalaLogic::kiemTraVutQuan(const TalaCards& hand, Card card) {
  if (std::ranges::find(hand, TalaCard(card, true)) != hand.end()) return false;
  if (countEaten(hand) == 0) return true;
  TalaCards after = hand;
  std::erase(after, TalaCard(card));
  return !getAllSolution(after).empty();
}

bool TalaLogic::kiemTraGuiBai(const TalaSolution& solution, Card card, int index) {
  return index >= 0 && index < std::ssize(solution) && solution[static_cast<std::size_t>(index)].accepts(card);
}

void TalaLogic::arrangeCard(TalaCards& hand) {
  TalaCards arranged = cardsOf(kiemTraHaBai(tuDongHaBai(hand)));
  // A meld takes one copy of a card; a repeat stays in the hand, so that the table keeps one card for each sprite.
  TalaCardSet melded(arranged);
  TalaCards rest;
  for (TalaCard card : hand) {
    if (!melded.erase(card)) rest.push_back(card);
  }
  if (rest.size() > 2) {
    sortCardTypeDown(rest);
    for (TalaCard card : takeIsolated(rest)) insertBesidePartner(rest, card);
  }
  arranged.insert(arranged.end(), rest.begin(), rest.end());
  hand = std::move(arranged);
}

void TalaLogic::sortCardTypeDown(TalaCards& cards) { std::sort(cards.rbegin(), cards.rend(), TalaCard::compareCard); }

}  // namespace cardhall
