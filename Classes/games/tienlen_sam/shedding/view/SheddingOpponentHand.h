// Another player's seat: a stack of backs with their number, which is spread out face up when the game is over.
#pragma once

#include "games/tienlen_sam/shedding/view/SheddingPosition.h"
#include "games/tienlen_sam/shedding/view/SheddingSeat.h"

namespace cardhall {

class Label;

class SheddingOpponentHand : public SheddingSeat {
 public:
  SheddingOpponentHand(const st_PlayerFull& player, const SheddingVariant& variant, Ref<SheddingThrowsCard> pile,
                       int position);

  using SheddingSeat::getCardCount;

  // Shows a stack of so many cards at once, without a deal.
  void holdCards(int count);
  // Reveals the hand. Any penalty cards come first, and the others are greyed.
  void endCard(SheddingCards::View cards, SheddingCards::View penaltyCards);

  void throwCard(SheddingCards::View play) override;
  void reload() override { countBadge_->setVisible(false); }
  void arrangeHand() override;

 private:
  Vec2 getLocByIndex(int index) const override;
  Vec2 addCard(const Ref<CardSprite>& card) override;
  void onDealCardEnd() override { countBadge_->setVisible(true); }

  void updateCount();
  void spreadOut();
  Vec2 getRevealSlot(int index) const;
  float getRevealScale() const;
  bool isAtSide() const { return position_ == shedding_position::kLeft || position_ == shedding_position::kRight; }

  int position_;
  Ref<Node> countBadge_;
  Ref<Label> countLabel_;
};

using TLMNOpponentHand = SheddingOpponentHand;
using SAMOpponentHand = SheddingOpponentHand;

}  // namespace cardhall
