// A chair's discard row. The chair next in turn may eat its last card.
#pragma once

#include "engine/scene/Layer.h"
#include "games/phom_chan/phom/view/PhomCard.h"

namespace cardhall {

class ThrowCards : public Layer {
 public:
  static constexpr float kCardStep = 35;

  ThrowCards();

  // A card whose id is in the row already is left out.
  void addCard(const Ref<PhomCard>& card);
  // Where the next card goes, in the world.
  Vec2 getNextCardPos() const;
  // The last card moves onto the other row, and the cards left close up.
  void moveCardTo(ThrowCards& other);
  void makeDark(bool isDark);
  bool isDark() const { return isDark_; }
  // The last card leaves the row; null for an empty row.
  Ref<PhomCard> eatCard();
  // A tap on the last card calls `onEat`.
  void enableEat(Callback onEat);
  void disableEat();
  void reload();
  // Every card face up, as after the application was away.
  void allUp();

  int getCardNum() const { return static_cast<int>(cards_.size()); }
  Ref<PhomCard> getTopCard() const { return cards_.empty() ? nullptr : cards_.back(); }
  const std::vector<Ref<PhomCard>>& getCards() const { return cards_; }

 private:
  Vec2 slot(int index) const { return {kCardStep * static_cast<float>(index), 0}; }

  std::vector<Ref<PhomCard>> cards_;
  bool isDark_ = false;
};

}  // namespace cardhall
