// Completes the cards that the player has tapped into a play.
#pragma once

#include <cstddef>

#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

namespace cardhall {

// Made for one question: it keeps views of the three lists. Every answer is a list of cards that should be selected,
// empty when there is nothing to offer. An offer is no promise that the play is valid.
class SheddingAssist : private SheddingCards {
 public:
  // `selection` is in the order of the taps; its first card is the anchor that an answer is built around.
  SheddingAssist(SheddingLogic logic, View table, View selection, View hand);

  // Against the play on the table: a play of the same sort, or a cut.
  List OnTurnPlay() const;
  // On an empty table: a straight, four of a kind or a pair run.
  List CheckGroup() const;

  // The completions on an empty table.
  List HasFourType2() const;
  List HasSequence() const;
  List AutoSequence() const { return sortCards(HasSequence()); }
  List Has3DoiThongType2() const { return table_.empty() ? completePairRun(3) : List(); }
  List Has4DoiThongType2() const { return table_.empty() ? completePairRun(4) : List(); }
  List Auto4Pair() const { return sortCards(Has4DoiThongType2()); }
  // Four pairs, less an end pair that would break up a four of a kind which the player has not touched.
  List Auto5Pair() const;

  // Completions that are offered only when they may be thrown on the table.
  List HasPairType2() const { return completeGroup(2); }
  List HasTrioType2() const { return completeGroup(3); }
  List Has5DoiThongType2() const { return completePairRun(5); }

 private:
  Card anchor() const { return selection_.front(); }
  bool isValid(View play) const;

  List answer(const SheddingPlay& last) const;
  List answerSingleTwo() const;
  List answerPair() const;
  List answerPairOfTwos() const;
  List answerTriple() const;
  List answerFourOfAKind() const;
  List answerStraight() const;
  List answerPairRun() const;

  List anchorPartners() const;
  List anchorFour() const;
  List selectionWith(View cards) const;
  template <typename Predicate>
  List firstPairRun(Predicate fits) const;
  void extendDownward(List& straight, std::size_t size) const;
  void keepSelectedSuits(List& offer) const;

  List completeGroup(std::size_t size) const;
  List completePairRun(int pairs) const;

  SheddingLogic logic_;
  View table_;
  View selection_;
  View hand_;
  List sortedHand_;
};

}  // namespace cardhall
