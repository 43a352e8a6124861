/*
 * Arranges a hand either by plain card order or by combinations. For the latter it sorts a copy of
 * the hand into a pool, takes out fours of a kind, then the best straight or pair run again and
 * again, and groups what is left. The groups are ordered by a key and written back over the hand.
 * The mode is shared by all arrangers of the same game, and each automatic arrangement flips it.
 */
#include "games/tienlen_sam/shedding/rules/SheddingArranger.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "games/tienlen_sam/shedding/rules/SheddingRuns.h"

namespace cardhall {
namespace {

using Cards = SheddingCards;
using Groups = std::vector<Cards::List>;

// The group with the lower key goes first.
auto combinationKey(SheddingLogic logic, Cards::View group) {
  const SheddingPlay play = logic.classify(group);
  int idSum = 0;
  for (Card card : group) idSum += card.id();
  // Tuples compare from left to right and false sorts before true, hence the negations. The size
  // is negated so that five cards (-5) come before three (-3); the id sum only decides between
  // equal sizes.
  return std::tuple(!play.isPairRun(), !play.isFourOfAKind(), -play.size, idSum, Cards::GetType(group));
}

auto numberKey(SheddingLogic logic, Cards::View group) {
  return std::tuple(logic.GetNumber(group), Cards::GetType(group));
}

// Not a library sort: where groups with equal keys end up decides which straight a hand shows, on every platform alike.
template <typename KeyOf>
void exchangeSort(Groups& groups, bool ascending, KeyOf keyOf) {
  std::vector<decltype(keyOf(groups.front()))> keys(groups.size());
  std::ranges::transform(groups, keys.begin(), keyOf);
  for (std::size_t i = 0; i < groups.size(); ++i) {
    for (std::size_t j = i + 1; j < groups.size(); ++j) {
      // Ascending, equal keys do get swapped, so three equal groups A B C end up as C B A;
      // descending, they stay put. Keys move along with their groups, as they are worked out only
      // once.
      if ((keys[i] < keys[j]) == ascending) continue;
      std::swap(keys[i], keys[j]);
      std::swap(groups[i], groups[j]);
    }
  }
}

// The straight from each card of a sorted pool, topped with the best suit at hand, and then the pair runs.
Groups runsIn(Cards::View pool) {
  Groups runs;
  Cards::List straight;
  for (Card bottom : pool) {
    straight.assign(1, bottom);
    SheddingRuns::extendUpward(straight, pool);
    if (straight.size() < 3) continue;
    // Needs a pool sorted by number. The last card with the top number is the one before the upper
    // bound, and it exists because the top itself came from the pool.
    straight.back() = *(std::ranges::upper_bound(pool, Cards::getNum(straight.back()), {}, Cards::getNum) - 1);
    runs.push_back(straight);
  }
  for (Cards::List& run : SheddingRuns::pairRuns(pool)) runs.push_back(std::move(run));
  return runs;
}

void take(Cards::List group, Cards::List& pool, Groups& groups) {
  // Every card of the group must be in the pool. The group is a copy, so erasing from the pool
  // cannot disturb the loop.
  for (Card card : group) pool.erase(std::ranges::find(pool, card));
  groups.push_back(std::move(group));
}

}  // namespace

SheddingArrangeMode& SheddingArranger::CurrentArrangeMode() const {
  static auto tienLen = SheddingArrangeMode::ByCombinations;
  static auto sam = SheddingArrangeMode::ByCombinations;
  return logic_.game() == SheddingGame::Sam ? sam : tienLen;
}

void SheddingArranger::scanGroupCardAuto(List& hand) const {
  SheddingArrangeMode& mode = CurrentArrangeMode();
  scanGroupCard(hand, mode);
  mode = mode == SheddingArrangeMode::ByNumber ? SheddingArrangeMode::ByCombinations : SheddingArrangeMode::ByNumber;
}

void SheddingArranger::scanGroupCardNormal(List& hand) const {
  // The call below flips the mode, so the next automatic arrangement is by number.
  CurrentArrangeMode() = SheddingArrangeMode::ByCombinations;
  scanGroupCardAuto(hand);
}

void SheddingArranger::scanGroupCard(List& hand, SheddingArrangeMode mode) const {
  if (mode == SheddingArrangeMode::ByNumber) {
    std::ranges::sort(hand);
    return;
  }
  auto next = hand.begin();
  // The hand can be overwritten in place: the groups are complete copies before the first write,
  // and hold each of its cards once.
  for (const List& group : combinations(hand)) next = std::ranges::copy(group, next).out;
}

Groups SheddingArranger::combinations(View hand) const {
  List pool = sortCards(hand);
  Groups groups;
  for (int number = kThree; number <= kTwo; ++number) {
    if (CardInFour(pool, number)) take(GetCardNumber(pool, number), pool, groups);
  }
  // Candidates may share cards, so only the best is taken and the rest are found anew from the
  // smaller pool.
  for (Groups runs = runsIn(pool); !runs.empty(); runs = runsIn(pool)) {
    sortGroupCards(runs);
    take(std::move(runs.front()), pool, groups);
  }
  // When only two cards are left over they stand alone, even if they are a pair.
  const bool byNumber = pool.size() > 2;
  while (!pool.empty()) take(byNumber ? GetCardNumber(pool, getNum(pool.front())) : List{pool.front()}, pool, groups);
  sortGroupCards(groups);
  return groups;
}

int SheddingArranger::compareCards(View a, View b) const {
  // There is no 0: equal keys give 1 whichever way round they are passed, and so does an empty
  // `b`.
  return !b.empty() && combinationKey(logic_, a) < combinationKey(logic_, b) ? -1 : 1;
}

int SheddingArranger::compareGroupCardsByNumber(View a, View b) const {
  return numberKey(logic_, a) < numberKey(logic_, b) ? -1 : 1;
}

void SheddingArranger::sortGroupCards(Groups& groups, bool ascending) const {
  exchangeSort(groups, ascending, [this](View group) { return combinationKey(logic_, group); });
}

void SheddingArranger::sortGroupCardsByNumber(Groups& groups, bool ascending) const {
  exchangeSort(groups, ascending, [this](View group) { return numberKey(logic_, group); });
}

}  // namespace cardhall
