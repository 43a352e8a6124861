/*
 * Builds a fuller play around the tapped cards by pulling matching cards out of the hand.
 * OnTurnPlay classifies the table, lets one answer method build around the first tapped card,
 * falls back on the bare selection and finally puts the player's own suits back in. CheckGroup
 * goes by the number of tapped cards instead. Table, selection and hand are held as views, so the
 * caller's cards must outlive the object; the sorted hand is its own copy, and its ascending order
 * is what makes a first match the lowest card.
 */
#include "games/tienlen_sam/shedding/rules/SheddingAssist.h"

#include <algorithm>
#include <utility>

#include "games/tienlen_sam/shedding/rules/SheddingRule.h"
#include "games/tienlen_sam/shedding/rules/SheddingRuns.h"

namespace cardhall {
namespace {

constexpr std::size_t kFourPairs = 8;
constexpr std::size_t kFivePairs = 10;

bool hasFourPairs(SheddingCards::View run) { return run.size() >= kFourPairs; }

}  // namespace

SheddingAssist::SheddingAssist(SheddingLogic logic, View table, View selection, View hand)
    : logic_(logic), table_(table), selection_(selection), hand_(hand), sortedHand_(sortCards(hand)) {}

// Asks without the hand, so Sam's ban on leaving only twos plays no part. CutsTwos counts as a no,
// but that verdict belongs to four of a kind, which the callers here never test.
bool SheddingAssist::isValid(View play) const { return CheckValidCard(logic_, table_, play) == SheddingVerdict::Valid; }

SheddingCards::List SheddingAssist::OnTurnPlay() const {
  // The answer methods read the anchor with front(), which needs at least one tapped card.
  if (selection_.empty()) return {};
  List offer = answer(logic_.classify(table_));
  // An empty table classifies as Invalid and gets no answer, so the selection itself becomes the
  // offer.
  if (offer.empty()) offer.assign(selection_.begin(), selection_.end());
  if (offer.size() < 2) return {};
  keepSelectedSuits(offer);
  return offer;
}

SheddingCards::List SheddingAssist::answer(const SheddingPlay& last) const {
  if (last.isPairRun()) return answerPairRun();
  if (last.kind == SheddingKind::Straight) return answerStraight();
  if (last.kind == SheddingKind::Invalid) return {};
  // Only singles and groups get this far, so size and number settle the method.
  switch (last.size) {
    case 1: return last.number == kTwo ? answerSingleTwo() : List();
    case 2: return last.number == kTwo ? answerPairOfTwos() : answerPair();
    case 3: return answerTriple();
    default: return answerFourOfAKind();
  }
}

template <typename Predicate>
SheddingCards::List SheddingAssist::firstPairRun(Predicate fits) const {
  if (!logic_.hasPairRuns()) return {};
  for (List& run : SheddingRuns::pairRuns(sortedHand_)) {
    if (fits(run)) return std::move(run);
  }
  return {};
}

SheddingCards::List SheddingAssist::answerSingleTwo() const {
  const List run = firstPairRun([this](View candidate) { return checkIn(anchor(), candidate); });
  return run.empty() ? anchorFour() : run;
}

SheddingCards::List SheddingAssist::answerPair() const {
  if (getNum(anchor()) < GetMaxNumber(table_)) return {};
  // On a level number, an anchor above the table's top card takes its lowest partner, while a
  // lower one needs a partner above itself. Against 7 spade 7 diamond, 7 heart takes 7 club, and 7
  // club takes 7 heart.
  const bool anchorBeatsTable = anchor().id() > GetMaxID(table_);
  for (const Card& partner : anchorPartners()) {
    if (anchorBeatsTable || partner > anchor()) return selectionWith({&partner, 1});
  }
  return {};
}

SheddingCards::List SheddingAssist::answerPairOfTwos() const {
  const List partners = anchorPartners();
  if (isTwo(anchor()) && !partners.empty()) {
    List pair{anchor(), partners.front()};
    if (GetMaxID(pair) > GetMaxID(table_)) return pair;
  }
  const List run = firstPairRun(hasFourPairs);
  return run.empty() ? anchorFour() : run;
}

SheddingCards::List SheddingAssist::answerTriple() const {
  const List partners = anchorPartners();
  // The partner count has to be checked before first(2), which is undefined on a shorter span.
  if (getNum(anchor()) <= GetMaxNumber(table_) || partners.size() < 2) return {};
  return selectionWith(View(partners).first(2));
}

SheddingCards::List SheddingAssist::answerFourOfAKind() const {
  // Four of a kind uses up every suit of its number, so a hand card above the table's lowest one
  // must have a higher number.
  const List four = anchor().id() > GetMinID(table_) ? anchorFour() : List();
  return four.empty() ? firstPairRun(hasFourPairs) : four;
}

// Climbs from the anchor only until the table is beaten, then fills up from below, so as to spend the lowest cards.
SheddingCards::List SheddingAssist::answerStraight() const {
  const Card tableTop = std::ranges::max(table_);
  const std::size_t size = table_.size();

  List straight{anchor()};
  SheddingRuns::extendUpward(straight, sortedHand_, size);
  // The straight is ascending, as lower_bound requires. With 5 6 7 spade on the table, anchor 6
  // and 5 6 7 heart 8 in hand, the climb gives 6 7 8; 7 heart already passes 7 spade, so 8 is
  // dropped and 5 is added from below.
  const auto passing = std::ranges::lower_bound(straight, tableTop);
  if (passing != straight.end()) {
    straight.erase(passing + 1, straight.end());
  } else if (straight.size() == size && getNum(straight.back()) == getNum(tableTop)) {
    // The straight ends level with the table but in a lower suit, so its last card is exchanged
    // for the hand's next higher suit of that number. With 7 diamond on top of the table, 5 6 7
    // spade becomes 5 6 7 heart.
    const auto higherSuit = std::ranges::lower_bound(sortedHand_, tableTop);
    if (higherSuit == sortedHand_.end() || getNum(*higherSuit) != getNum(tableTop)) return {};
    straight.back() = *higherSuit;
  }
  extendDownward(straight, size);
  SheddingRuns::extendUpward(straight, sortedHand_, size);
  return straight.size() == size && isValid(straight) ? selectionWith(straight) : List();
}

SheddingCards::List SheddingAssist::answerPairRun() const {
  const bool onThreePairs = table_.size() < kFourPairs;
  if (onThreePairs && CardInFour(hand_, getNum(anchor()))) return anchorFour();
  return firstPairRun([&](View run) {
    if (!checkIn(anchor(), run)) return false;
    // Runs are built in ascending order, so the last card is the top one and settles equal
    // lengths. A longer run passes outright on three pairs, while four pairs yield only to ten
    // cards.
    if (run.size() == table_.size()) return run.back().id() > GetMaxID(table_);
    return onThreePairs || run.size() == kFivePairs;
  });
}

// The other cards of the anchor's number, lowest suit first.
SheddingCards::List SheddingAssist::anchorPartners() const {
  List partners = GetCardNumber(sortedHand_, getNum(anchor()));
  std::erase(partners, anchor());
  return partners;
}

SheddingCards::List SheddingAssist::anchorFour() const {
  return CardInFour(hand_, getNum(anchor())) ? selectionWith(anchorPartners()) : List();
}

// The taps come first, in their own order, and completeGroup relies on that to find where the
// added cards begin.
SheddingCards::List SheddingAssist::selectionWith(View cards) const {
  List all(selection_.begin(), selection_.end());
  for (Card card : cards) {
    if (!checkIn(card, all)) all.push_back(card);
  }
  return all;
}

// Takes the lowest suit of each number.
void SheddingAssist::extendDownward(List& straight, std::size_t size) const {
  while (straight.size() < size) {
    const auto below = std::ranges::find(sortedHand_, getNum(straight.front()) - 1, getNum);
    if (below == sortedHand_.end()) return;
    straight.insert(straight.begin(), *below);
  }
}

// With 7 heart tapped and 7 spade in the offer, 7 heart takes its place. A card that was tapped
// too is never given up, or one swap could undo another choice.
void SheddingAssist::keepSelectedSuits(List& offer) const {
  for (Card selected : selection_) {
    if (checkIn(selected, offer)) continue;
    const auto twin = std::ranges::find_if(
        offer, [&](Card card) { return getNum(card) == getNum(selected) && !checkIn(card, selection_); });
    if (twin != offer.end()) *twin = selected;
  }
}

SheddingCards::List SheddingAssist::CheckGroup() const {
  if (selection_.size() == 2) return AutoSequence();
  if (selection_.size() != 3) return {};
  if (isOneNumber(selection_)) return HasFourType2();
  // ArrayPair passes over twos, so a pair of them with a third card leads to no pair run.
  if (SheddingRuns::ArrayPair(selection_).empty()) return {};
  const List run = Auto5Pair();
  return run.empty() ? Has3DoiThongType2() : run;
}

SheddingCards::List SheddingAssist::HasFourType2() const {
  return table_.empty() && selection_.size() == 3 && isOneNumber(selection_) ? anchorFour() : List();
}

SheddingCards::List SheddingAssist::HasSequence() const {
  if (!table_.empty() || selection_.size() != 2) return {};
  const Card second = selection_.back();
  // The lower end has to be tapped first. Tapping 5 and then 9 gives 4, so the climb must collect
  // 5 6 7 8 before the tapped 9 goes on in its own suit; a hole leaves fewer cards and no offer.
  const int gap = getNum(second) - getNum(anchor());
  if (gap <= 0) return {};

  List straight{anchor()};
  SheddingRuns::extendUpward(straight, sortedHand_, static_cast<std::size_t>(gap));
  if (std::ssize(straight) < gap) return {};
  straight.push_back(second);
  SheddingRuns::extendUpward(straight, sortedHand_);
  // Going down the hand meets the highest suit of each number first.
  for (auto card = sortedHand_.rbegin(); card != sortedHand_.rend(); ++card) {
    if (getNum(*card) == getNum(straight.front()) - 1) straight.insert(straight.begin(), *card);
  }
  return isValid(straight) ? straight : List();
}

SheddingCards::List SheddingAssist::Auto5Pair() const {
  List run = Auto4Pair();
  // Both ends are read before anything is erased, and the break lets at most one pair go. With 3 3
  // 4 4 5 5 6 6, all four threes in hand and none tapped, 4 4 5 5 6 6 remains. An empty run gives
  // -1 for both ends, which matches no four of a kind.
  for (int end : {GetMinNumber(run), GetMaxNumber(run)}) {
    if (!CardInFour(hand_, end) || CheckDoubleCardNumber(selection_, end)) continue;
    std::erase_if(run, [end](Card card) { return getNum(card) == end; });
    break;
  }
  return run;
}

// The lowest suits that make the selection a valid group of this size.
SheddingCards::List SheddingAssist::completeGroup(std::size_t size) const {
  if (!isOneNumber(selection_) || selection_.size() > size) return {};
  List group = selectionWith(anchorPartners());
  const auto lowestAdded = std::ssize(selection_);
  // Each failed try drops the lowest added card and never a tapped one. For a pair around 7 heart,
  // with 7 spade and 7 club in hand, 7 spade is tried first and then 7 club.
  for (; group.size() > size; group.erase(group.begin() + lowestAdded)) {
    const View lowest = View(group).first(size);
    if (isValid(lowest)) return {lowest.begin(), lowest.end()};
  }
  return group.size() == size && isValid(group) ? group : List();
}

// The lowest valid run of so many pairs that takes in the whole selection.
SheddingCards::List SheddingAssist::completePairRun(int pairs) const {
  if (selection_.empty()) return {};
  List lowest;
  // Tops come highest first, so the last valid run to overwrite `lowest` is the lowest one.
  for (int top : SheddingRuns::pairRunTops(hand_, pairs)) {
    const int bottom = top - pairs + 1;
    if (GetMinNumber(selection_) < bottom || GetMaxNumber(selection_) > top) continue;
    List run(selection_.begin(), selection_.end());
    for (int number = top; number >= bottom; --number) {
      for (Card card : hand_) {
        // Fills each number up to two cards around the taps. Three tapped cards of one number make
        // the run too long, and isValid then refuses it.
        if (getNum(card) == number && !checkIn(card, run) && GetCountCard(run, number) < 2) run.push_back(card);
      }
    }
    if (isValid(run)) lowest = std::move(run);
  }
  return lowest;
}

}  // namespace cardhall
