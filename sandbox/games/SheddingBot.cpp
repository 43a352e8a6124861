#include "sandbox/games/SheddingBot.h"

#include <algorithm>
#include <tuple>

#include "games/tienlen_sam/shedding/rules/SheddingArranger.h"
#include "games/tienlen_sam/shedding/rules/SheddingRule.h"

namespace cardhall::sandbox {
namespace {

using Cards = SheddingCards;

// With no more cards than this, a bot takes any chance to throw.
constexpr int kEndgameCards = 5;
constexpr int kJack = 11;

// `width` cards of each number from `lowest` up, in every length that the hand allows. Each is topped once with the
// lowest suits and once with the highest.
void addRuns(std::vector<Cards::List>& plays, Cards::View sortedHand, int lowest, int width) {
  Cards::List below;
  for (int number = lowest; number <= Cards::kTwo; ++number) {
    const Cards::List same = Cards::GetCardNumber(sortedHand, number);
    if (std::ssize(same) < width) return;
    if (std::ssize(same) > width) {
      Cards::List& high = plays.emplace_back(below);
      high.insert(high.end(), same.end() - width, same.end());
    }
    below.insert(below.end(), same.begin(), same.begin() + width);
    plays.push_back(below);
  }
}

std::vector<Cards::List> legalPlays(SheddingLogic logic, Cards::View table, Cards::View hand) {
  const Cards::List sorted = Cards::sortCards(hand);
  std::vector<Cards::List> plays;
  for (int lowest = Cards::kThree; lowest <= Cards::kTwo; ++lowest) {
    for (int width = 1; width <= Card::kSuitCount; ++width) addRuns(plays, sorted, lowest, width);
  }
  std::erase_if(plays, [&](const Cards::List& play) { return !isPlayable(CheckValidCard(logic, table, play, hand)); });
  return plays;
}

// How many more turns the hand needs once `play` has left it.
int countTurnsAfter(SheddingLogic logic, Cards::View hand, Cards::View play) {
  Cards::List rest(hand.begin(), hand.end());
  std::erase_if(rest, [&](Card card) { return Cards::checkIn(card, play); });
  return static_cast<int>(SheddingArranger(logic).combinations(rest).size());
}

}  // namespace

Cards::List chooseSheddingPlay(SheddingLogic logic, Cards::View table, Cards::View hand, bool isPressed) {
  const std::vector<Cards::List> plays = legalPlays(logic, table, hand);
  if (plays.empty()) return {};
  Cards::List best = std::ranges::min(plays, {}, [&](const Cards::List& play) {
    return std::tuple(countTurnsAfter(logic, hand, play), Cards::GetMinID(play));
  });
  if (table.empty() || isPressed || std::ssize(hand) <= kEndgameCards || Cards::Has2(table)) return best;

  const bool breaksUpHand = countTurnsAfter(logic, hand, best) > countTurnsAfter(logic, hand, {});
  const bool wastesTwo = Cards::Has2(best) && Cards::GetMaxNumber(table) < kJack;
  return breaksUpHand || wastesTwo ? Cards::List() : best;
}

bool isWorthDeclaring(Cards::View hand) {
  const auto isRisky = [](const Cards::List& play) {
    return play.size() < 3 && Cards::GetMaxNumber(play) < Cards::kAce;
  };
  // The last play needs no luck: with it the game is won.
  return std::ranges::count_if(SheddingArranger(SAMLogic()).combinations(hand), isRisky) <= 1 && Cards::Has2(hand);
}

}  // namespace cardhall::sandbox
