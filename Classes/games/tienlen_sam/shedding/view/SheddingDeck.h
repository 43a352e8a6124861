// An older, plainer seat for Tien Len and Sam. The table uses SheddingHand and SheddingOpponentHand instead.
#pragma once

#include "games/table/CardSprite.h"
#include "games/table/SeatView.h"
#include "games/tienlen_sam/shedding/rules/SheddingCards.h"

namespace cardhall {

class Label;

// The seat widget with a status line below it.
class SheddingDeck : public SeatView {
 public:
  enum class Status { None, Passed, Cutting };

  // An OwnerSheddingDeck for the player's own seat, otherwise an OpposerSheddingDeck.
  static Ref<SheddingDeck> create(const st_PlayerFull& player, int position, bool isOwner);
  explicit SheddingDeck(const st_PlayerFull& player);

  void setStatus(Status status);

 protected:
  // Replaces the cards with a row of these, each `step` on from the one before.
  void layOut(const std::vector<MaybeCard>& cards, Vec2 first, Vec2 step);

 private:
  Ref<Label> status_;
  Ref<Node> cards_;
};

// The cards lie face up and do not answer a touch.
class OwnerSheddingDeck : public SheddingDeck {
 public:
  explicit OwnerSheddingDeck(const st_PlayerFull& player);

  void setCards(SheddingCards::View cards);
};

class OpposerSheddingDeck : public SheddingDeck {
 public:
  OpposerSheddingDeck(const st_PlayerFull& player, int position);

  void setCardCount(int count);
};

using TLMNDeck = SheddingDeck;
using SAMDeck = SheddingDeck;
using OwnerTLMNDeck = OwnerSheddingDeck;
using OwnerSAMDeck = OwnerSheddingDeck;
using OpposerTLMNDeck = OpposerSheddingDeck;
using OpposerSAMDeck = OpposerSheddingDeck;

}  // namespace cardhall
