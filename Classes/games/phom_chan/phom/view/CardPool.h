// The draw pile in the middle of the table: a card back with the number of cards left, tapped to draw.
#pragma once

#include "engine/scene/Layer.h"
#include "games/phom_chan/phom/view/PhomCard.h"

namespace cardhall {

class NumberLabelUtil;

class CardPool : public Layer {
 public:
  static constexpr int kFullDeck = Card::kDeckSize;

  // `onTap` is called for a tap on the pile while it takes touches.
  explicit CardPool(Callback onTap);

  int getCardNum() const { return count_; }
  // A card leaves the pile, face down unless it is known and `isFaceUp`.
  Ref<PhomCard> getCard(MaybeCard card, bool isFaceUp = false);
  void setSuggest(bool isSuggested);
  bool isSuggest() const;
  void reset() { setCardNum(kFullDeck); }
  // Held within a deck.
  void setCardNum(int count);
  void setTouchable(bool isTouchable) { isTouchable_ = isTouchable; }
  bool isTouchable() const { return isTouchable_; }

  bool touchBegan(const Touch& touch) override;
  void touchEnded(const Touch& touch) override;

 private:
  Callback onTap_;
  int count_ = kFullDeck;
  bool isTouchable_ = false;
  Ref<Sprite> arrow_;
  Ref<NumberLabelUtil> countLabel_;
};

}  // namespace cardhall
