/*
 * Classifies both plays and compares kind, size, number and suit to reach a verdict. Tien Len
 * handles four and five pairs before it compares sizes, then splits into plays of equal and of
 * different size. Sam also looks at what stays in the hand and ignores suits. Neither game looks
 * at the table before the play itself has proved to be a play.
 */
#include "games/tienlen_sam/shedding/rules/SheddingRule.h"

namespace cardhall {
namespace {

using Cards = SheddingCards;
using Kind = SheddingKind;
using Verdict = SheddingVerdict;

// An Invalid play has number -1 and so never passes for twos.
bool isOneOrTwoTwos(const SheddingPlay& play) { return play.size <= 2 && play.number == Cards::kTwo; }

// Between equal numbers the top suit decides.
Verdict compareNumberThenSuit(const SheddingPlay& table, const SheddingPlay& play, Verdict onLowerSuit) {
  if (play.number < table.number) return Verdict::NotHigher;
  // Callers choose the verdict for a lower suit: LowerSuit for singles and groups, Invalid for
  // straights and pair runs.
  return play.number == table.number && play.topSuit < table.topSuit ? onLowerSuit : Verdict::Valid;
}

Verdict answerWithFourPairs(const SheddingPlay& table, const SheddingPlay& play) {
  if (table.kind == Kind::FourPairs) return compareNumberThenSuit(table, play, Verdict::Invalid);
  // Four pairs answer these plays whatever their numbers; a plain pair, a triple of twos or a
  // straight is refused.
  const bool cuts = isOneOrTwoTwos(table) || table.kind == Kind::ThreePairs || table.isFourOfAKind();
  return cuts ? Verdict::Valid : Verdict::Invalid;
}

// Five pairs go on anything but three twos.
Verdict answerWithFivePairs(const SheddingPlay& table) {
  // In a group the number is that of every card, so size 3 with number 15 can only be three twos.
  return table.size == 3 && table.number == Cards::kTwo ? Verdict::Invalid : Verdict::Valid;
}

Verdict answerWithOtherSize(const SheddingPlay& table, const SheddingPlay& play) {
  if (play.isFourOfAKind() && isOneOrTwoTwos(table)) return Verdict::CutsTwos;
  if (play.isFourOfAKind() && table.kind == Kind::ThreePairs) return Verdict::Valid;
  // Three pairs cut one two but not a pair of them, unlike four of a kind above.
  const bool onSingleTwo = table.size == 1 && table.number == Cards::kTwo;
  return play.kind == Kind::ThreePairs && onSingleTwo ? Verdict::Valid : Verdict::Invalid;
}

Verdict answerWithSameSize(const SheddingPlay& table, const SheddingPlay& play) {
  if (play.kind == Kind::ThreePairs) {
    // The other six-card play is a straight, which three pairs cannot answer.
    return table.kind == Kind::ThreePairs ? compareNumberThenSuit(table, play, Verdict::Invalid) : Verdict::NotHigher;
  }
  const bool straight = play.kind == Kind::Straight;
  // Five pairs need no mention here: a ten-card straight starts at 5 at the latest, while five
  // pairs end at 7 or higher, so the comparison below gives NotHigher.
  if (straight && (table.kind == Kind::ThreePairs || table.kind == Kind::FourPairs)) return Verdict::Invalid;
  const Verdict verdict = compareNumberThenSuit(table, play, straight ? Verdict::Invalid : Verdict::LowerSuit);
  // Straights and groups of one size do not answer each other. 9 9 9 on 5 6 7 passes by number, 9
  // against 5, and is turned into NotHigher here.
  const bool otherKind = table.kind == (straight ? Kind::Group : Kind::Straight);
  return verdict == Verdict::Valid && otherKind ? Verdict::NotHigher : verdict;
}

bool leavesOnlyTwos(Cards::View hand, Cards::View play) {
  // Stays false when the play empties the hand or no hand was given, so neither case is refused.
  bool leavesAny = false;
  for (Card card : hand) {
    if (Cards::checkIn(card, play)) continue;
    if (!Cards::isTwo(card)) return false;
    leavesAny = true;
  }
  return leavesAny;
}

}  // namespace

Verdict TLMNRule::CheckValidCard(Cards::View table, Cards::View play) {
  const SheddingPlay answer = TLMNLogic().classify(play);
  if (answer.kind == Kind::Invalid) return Verdict::Invalid;
  if (table.empty()) return Verdict::Valid;

  const SheddingPlay last = TLMNLogic().classify(table);
  // These two kinds can answer plays of other sizes, so they are picked out before the sizes are
  // compared.
  if (answer.kind == Kind::FourPairs) return answerWithFourPairs(last, answer);
  if (answer.kind == Kind::FivePairs) return answerWithFivePairs(last);
  return answer.size == last.size ? answerWithSameSize(last, answer) : answerWithOtherSize(last, answer);
}

Verdict SAMRule::CheckValidCard(Cards::View table, Cards::View play, Cards::View hand) {
  const SheddingPlay answer = SAMLogic().classify(play);
  if (answer.kind == Kind::Invalid) return Verdict::Invalid;
  // Stands before the empty-table check, so it binds the player who leads as well.
  if (leavesOnlyTwos(hand, play)) return Verdict::LeavesOnlyTwos;
  if (table.empty()) return Verdict::Valid;

  const SheddingPlay last = SAMLogic().classify(table);
  if (answer.size != last.size) {
    return answer.isFourOfAKind() && isOneOrTwoTwos(last) ? Verdict::CutsTwos : Verdict::Invalid;
  }
  // Suits have no order in Sam.
  const bool beats = answer.kind == Kind::Straight
                         ? last.kind != Kind::Group && SAMLogic::compareSequence(play, table) > 0
                         : last.kind != Kind::Straight && answer.number > last.number;
  // A level number is not enough: 9 heart on 9 spade is NotHigher.
  return beats ? Verdict::Valid : Verdict::NotHigher;
}

Verdict CheckValidCard(SheddingLogic logic, Cards::View table, Cards::View play, Cards::View hand) {
  // The hand matters to Sam alone; the Tien Len check does not receive it.
  return logic.game() == SheddingGame::Sam ? SAMRule::CheckValidCard(table, play, hand)
                                           : TLMNRule::CheckValidCard(table, play);
}

}  // namespace cardhall
