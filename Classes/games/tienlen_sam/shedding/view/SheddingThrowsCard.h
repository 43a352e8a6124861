// The pile in the middle of the table: the play to beat in full colour, the rest of its trick greyed, and the earlier
// tricks face down.
#pragma once

#include "engine/scene/Layer.h"
#include "games/table/CardSprite.h"
#include "games/tienlen_sam/shedding/rules/SheddingCards.h"

namespace cardhall {

class SheddingThrowsCard : public Layer {
 public:
  // Empty when a trick is to be led.
  const SheddingCards::List& getLastPlay() const { return lastPlay_; }

  // Lays a play down as a loose row. Each card flies in from its origin in the world, if it has one.
  void addCards(SheddingCards::View play, std::span<const Vec2> origins = {});
  // Scatters cards that were thrown before the player came.
  void pushCard(int count);
  void newCardTurn();
  void newGame();

 private:
  void hideLastCard();
  Ref<CardSprite> lay(MaybeCard card, Vec2 offset, int degrees);
  void flyIn(CardSprite& card, Vec2 origin) const;

  // From the bottom up.
  std::vector<Ref<CardSprite>> cards_;
  SheddingCards::List lastPlay_;
};

using TLMNThrowsCard = SheddingThrowsCard;
using SAMThrowsCard = SheddingThrowsCard;

}  // namespace cardhall
