/*
 * Judges and forms groups of cards, keeping no state between calls. getPhomCa grows groups
 * greedily, and both sortCard and checkSendPhom build on its result. getPhom and checkEat instead
 * start from the three-card melds that TalaLogic finds, and findCover decides whether one or two
 * groups make up a selection.
 */
#include "games/phom_chan/phom/rules/TalaAlgorithm.h"

#include <algorithm>
#include <utility>

#include "games/phom_chan/phom/rules/TalaLogic.h"

namespace cardhall {
namespace {

constexpr std::size_t kMostSentCards = 8;

// Whether the cards have one rank, or one suit and rise by at most `widestStep` ranks at a time.
bool holdTogether(TalaCards cards, int widestStep) {
  std::ranges::sort(cards, TalaCard::compareCard);
  // Relies on the sort going by rank first: if the two ends share a rank, so does everything
  // between them.
  if (cards.empty() || cards.front().isDongDiem(cards.back())) return true;
  // Two neighbours break a run when their suits differ, their ranks are equal or the step is too
  // wide. With a widest step of 2, ranks 3 and 5 hold together and 3 and 6 do not.
  const auto breaks = [&](TalaCard low, TalaCard high) {
    return !high.isDongChat(low) || high.isDongDiem(low) || high.minus(low) > widestStep;
  };
  return std::ranges::adjacent_find(cards, breaks) == cards.end();
}

// One group of that many cards, or else two that share none and have that many together.
std::vector<TalaCards> findCover(const std::vector<TalaCards>& groups, std::size_t cardCount) {
  for (const TalaCards& group : groups) {
    if (group.size() == cardCount) return {group};
  }
  for (auto a = groups.begin(); a != groups.end(); ++a) {
    for (auto b = a + 1; b != groups.end(); ++b) {
      // Groups that share no card and whose sizes add up to the selection must cover it: 3 and 3
      // for six distinct cards.
      if (a->size() + b->size() == cardCount && !TalaCardSet(*a).overlaps(TalaCardSet(*b))) return {*a, *b};
    }
  }
  return {};
}

std::vector<TalaCards> meldsThenNearGroups(const TalaAlgorithm::Groups& groups) {
  std::vector<TalaCards> all = groups.melds;
  all.insert(all.end(), groups.nearGroups.begin(), groups.nearGroups.end());
  return all;
}

}  // namespace

bool TalaAlgorithm::isGroup(TalaCards cards) { return holdTogether(std::move(cards), 2); }

bool TalaAlgorithm::isPhom(TalaCards cards) {
  return cards.size() >= TalaSuit::kMinSize && holdTogether(std::move(cards), 1);
}

std::vector<TalaCards> TalaAlgorithm::getPhom(const TalaCards& cards) {
  std::vector<TalaCards> melds;
  for (const TalaSuit& meld : TalaLogic::findAllSuit(cards)) melds.push_back(meld.cards());
  return melds;
}

TalaAlgorithm::Groups TalaAlgorithm::getPhomCa(const TalaCards& cards) {
  TalaCards working = distinctCards(cards);
  Groups groups;
  for (auto first = working.begin(); first != working.end(); ++first) {
    TalaCards group{*first};
    for (auto card = first + 1; card != working.end(); ++card) {
      group.push_back(*card);
      if (isGroup(group)) {
        // Moves the new member up behind the group and puts a card already passed over in its
        // place, so the scan misses nothing. From 4, king, 5 of one suit, the 5 joins the 4 and
        // trades places with the king. Later starts work on the changed order.
        std::iter_swap(card, first + (std::ssize(group) - 1));
      } else {
        group.pop_back();
      }
    }
    if (group.size() >= 2) (isPhom(group) ? groups.melds : groups.nearGroups).push_back(group);
  }
  return groups;
}

bool TalaAlgorithm::checkEat(const TalaCards& hand, Card card) {
  TalaCards after = hand;
  after.emplace_back(card, true);
  const TalaCardSet melded(cardsOf(TalaLogic::findAllSuit(after)));
  return std::ranges::all_of(after, [&](TalaCard held) { return !held.isEaten() || melded.contains(held); });
}

std::vector<TalaCards> TalaAlgorithm::checkShowPhom(const TalaCards& selection) {
  return findCover(getPhom(selection), selection.size());
}

bool TalaAlgorithm::checkSendPhom(const TalaCards& selection) {
  if (selection.size() < TalaSuit::kMinSize || selection.size() > kMostSentCards) return false;
  return !findCover(meldsThenNearGroups(getPhomCa(selection)), selection.size()).empty();
}

void TalaAlgorithm::sortCard(TalaCards& hand) { swapCard(hand, getPhomCa(hand)); }

void TalaAlgorithm::swapCard(TalaCards& hand, const Groups& groups) {
  std::vector<TalaCards> order = meldsThenNearGroups(groups);
  // The old hand goes last and supplies the cards that are in no group, in their former order. It
  // has to be copied before the hand is cleared.
  order.push_back(hand);
  TalaCardSet placed;
  hand.clear();
  for (const TalaCards& group : order) {
    for (TalaCard card : group) {
      // A card that lies in several groups is placed with the first of them.
      if (placed.insert(card)) hand.push_back(card);
    }
  }
}

}  // namespace cardhall
