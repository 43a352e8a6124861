// The rules that the client applies to the player's own moves in Phom: finding melds, and which moves to offer.
#pragma once

#include <vector>

#include "games/phom_chan/phom/rules/TalaSuit.h"

namespace cardhall {

// Every eaten card must end in a meld, and no meld may hold two. Lists may be of any length; a repeated card counts
// once.
class TalaLogic {
 public:
  TalaLogic() = delete;

  // Every meld of three cards: the sets by rank, then the runs by their lowest card. Longer melds come by extension.
  static std::vector<TalaSuit> findAllSuit(const TalaCards& cards);
  // Whether the two melds share no card.
  static bool kiemTraTrungQuan(const TalaSuit& a, const TalaSuit& b) { return !a.overlaps(b); }
  // The ways to place every eaten card in three-card melds. The search ends with the first that has three melds.
  static std::vector<TalaSolution> getAllSolution(const TalaCards& cards);
  // Moves every leftover that fits into the meld.
  static void addCardsToSuit(TalaSuit& meld, TalaCards& leftovers);
  // The cards that are in no meld of the solution, in their order.
  static TalaCards copyDifferent(const TalaCards& cards, const TalaSolution& solution);

  // The sum of the ranks with the ace as 0, by which shows are compared.
  static int getSum(const TalaCards& cards);
  // What the cards count at the end of a game: ace 1 to king 13.
  static int getPoint(const TalaCards& cards);

  // The cards of the best show, meld by meld; empty when there is none.
  static TalaCards tuDongHaBai(const TalaCards& cards);
  // The melds that a selection shows; empty when it cannot be shown. Only beside three melds may cards be left over.
  static TalaSolution kiemTraHaBai(const TalaCards& cards);
  // Whether the discard may be eaten.
  static bool kiemTraAnQuan(const TalaCards& hand, Card card);
  // Whether this card of the hand may be discarded.
  static bool kiemTraVutQuan(const TalaCards& hand, Card card);
  // Whether the card may be laid off on the solution's meld at the index.
  static bool kiemTraGuiBai(const TalaSolution& solution, Card card, int index);

  // Reorders the hand: its melds, then the cards that are close to a meld, then the rest. No card is lost or added.
  static void arrangeCard(TalaCards& hand);
  // Highest rank first, and within a rank highest suit first.
  static void sortCardTypeDown(TalaCards& cards);
};

}  // namespace cardhall
