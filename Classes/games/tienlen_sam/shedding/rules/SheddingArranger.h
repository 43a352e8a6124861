// Puts the player's hand in order, by combinations and by number in turn.
#pragma once

#include <vector>

#include "games/tienlen_sam/shedding/rules/SheddingLogic.h"

namespace cardhall {

enum class SheddingArrangeMode { ByCombinations, ByNumber };

class SheddingArranger : private SheddingCards {
 public:
  constexpr explicit SheddingArranger(SheddingLogic logic) : logic_(logic) {}

  // The mode of the next `scanGroupCardAuto`. Each game has its own, which lasts from table to table.
  SheddingArrangeMode& CurrentArrangeMode() const;

  // Arranges in the current mode, then switches to the other.
  void scanGroupCardAuto(List& hand) const;
  // Starts over with the arrangement by combinations.
  void scanGroupCardNormal(List& hand) const;
  void scanGroupCard(List& hand, SheddingArrangeMode mode) const;

  // The hand split into the groups that the arrangement by combinations shows, in its order, each sorted. A group need
  // not be a valid play: consecutive pairs stay together in Sam too, and so do six of them.
  std::vector<List> combinations(View hand) const;

  // -1 when `a` goes before `b`, otherwise 1: pair runs, fours of a kind, then the larger group, then the lower.
  int compareCards(View a, View b) const;
  int compareGroupCardsByNumber(View a, View b) const;
  void sortGroupCards(std::vector<List>& groups, bool ascending = true) const;
  void sortGroupCardsByNumber(std::vector<List>& groups, bool ascending = true) const;

 private:
  SheddingLogic logic_;
};

}  // namespace cardhall
