// A second, simpler meld finder, which groups a hand greedily. The table goes by TalaLogic and does not consult it.
#pragma once

#include <vector>

#include "games/phom_chan/phom/rules/TalaCard.h"

namespace cardhall {

class TalaAlgorithm {
 public:
  // Groups may share cards.
  struct Groups {
    std::vector<TalaCards> melds;
    std::vector<TalaCards> nearGroups;
  };

  TalaAlgorithm() = delete;

  // One rank, or one suit with no gap wider than one card.
  static bool isGroup(TalaCards cards);
  // Three or more cards of one rank, or consecutive in one suit.
  static bool isPhom(TalaCards cards);

  // Every meld of three cards that holds at most one eaten card.
  static std::vector<TalaCards> getPhom(const TalaCards& cards);
  // Grows a group from each card in turn out of the cards behind it, which are swapped next to it as they join.
  static Groups getPhomCa(const TalaCards& cards);

  // Whether each eaten card, this one included, lies in some meld. The melds may share cards.
  static bool checkEat(const TalaCards& hand, Card card);
  // The one or two three-card melds that make up the selection; empty when there are none.
  static std::vector<TalaCards> checkShowPhom(const TalaCards& selection);
  // Whether a selection of three to eight cards is one group, or two.
  static bool checkSendPhom(const TalaCards& selection);

  // Reorders the hand: the melds, then the near groups, then the rest.
  static void sortCard(TalaCards& hand);

 private:
  static void swapCard(TalaCards& hand, const Groups& groups);
};

}  // namespace cardhall
