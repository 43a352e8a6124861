// How the cards of Tien Len and Sam look: id 0 is the three of spades, and a card out of play is greyed.
#pragma once

#include "games/table/CardSprite.h"

namespace cardhall {

inline constexpr DeckStyle kSheddingDeck{
    .lowestRank = 3, .suits = deck::kHeartsHigh, .back = deck::kSmallBack, .size = {}, .highlight = color::kGrey};

// Face up when the card is known.
inline Ref<CardSprite> createSheddingCard(MaybeCard card = {}) {
  auto sprite = CardSprite::create(kSheddingDeck, card);
  sprite->setCardStatus(true);
  return sprite;
}

// Made by createSheddingCard.
using TLMNCard = CardSprite;
using SAMCard = CardSprite;

}  // namespace cardhall
