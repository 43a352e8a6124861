// A card of the Phom table: anchored at its lower left corner, with the glow of an eaten card and a suggestion arrow.
#pragma once

#include "games/phom_chan/phom/rules/TalaCard.h"
#include "games/table/CardSprite.h"

namespace cardhall {

class Sprite;

// Id 0 is the ace of spades.
inline constexpr DeckStyle kPhomDeck{
    .lowestRank = 1, .suits = deck::kHeartsHigh, .back = deck::kSmallBack, .size = {}, .highlight = color::kWhite};

class PhomCard : public CardSprite {
 public:
  // The scale of every card but those in the player's hand.
  static constexpr float kSmallScale = 0.7F;
  static constexpr Color kDarkTint{150, 150, 150};

  // Face down for an unknown card, face up for a known one unless asked otherwise.
  static Ref<PhomCard> create(MaybeCard card = {}, bool isFaceUp = true) { return make<PhomCard>(card, isFaceUp); }
  PhomCard(MaybeCard card, bool isFaceUp);

  // Taken from another chair's discards: it glows.
  bool isEaten() const { return isEaten_; }
  void setEaten(bool isEaten);
  bool isSuggest() const;
  void setSuggest(bool isSuggested);
  // As the rules see it; an unknown card is none.
  std::optional<TalaCard> toTala() const;

 private:
  bool isEaten_ = false;
  Ref<Sprite> glow_;
  Ref<Sprite> arrow_;
};

// The arrow's bob, for ever.
ActionPtr bobbing();

}  // namespace cardhall
