// The melds that a chair has shown, one row each, which the others may lay off cards on.
#pragma once

#include "engine/scene/Layer.h"
#include "games/phom_chan/phom/rules/TalaSuit.h"
#include "games/phom_chan/phom/view/PhomCard.h"

namespace cardhall {

class PhomShow : public Layer {
 public:
  static constexpr float kCardStep = 49;
  static constexpr float kRowStep = 35;

  // Lays the meld out as a new row, face up, and returns its cards.
  std::vector<Ref<PhomCard>> addPhom(const TalaSuit& meld);
  // Adds the card to the meld that holds the target card, and returns it; null when no meld holds the target.
  Ref<PhomCard> spendCard(Card card, Card target);
  void pushPhomList(const std::vector<TalaSuit>& melds);
  void reload();

  const TalaSolution& getMelds() const { return melds_; }
  bool hasMeld() const { return !melds_.empty(); }
  // The first meld that takes the card, or -1.
  int findMeldFor(Card card) const;

 private:
  Vec2 slot(int indexInMeld, int meldIndex) const;

  TalaSolution melds_;
  std::vector<std::vector<Ref<PhomCard>>> rows_;
};

}  // namespace cardhall
