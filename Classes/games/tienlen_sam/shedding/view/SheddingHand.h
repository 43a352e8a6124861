// The player's own seat: a fan of cards to tap and drag, and the buttons that arrange them, throw them or pass.
#pragma once

#include <span>

#include "games/tienlen_sam/shedding/view/SheddingSeat.h"

namespace cardhall {

class Button;

class SheddingHand : public SheddingSeat {
 public:
  SheddingHand(const st_PlayerFull& player, const SheddingVariant& variant, Ref<SheddingThrowsCard> pile);

  // The player's moves. Only a play that the rules allow is thrown, and its cards stay until the server has taken it.
  Signal<SheddingCards::View> thrown;
  Signal<> passed;

  // Turns the dealt cards into these, and arranges them.
  void setCards(SheddingCards::View cards);
  void enablePass(bool isEnabled);
  // The player's move is with the server: the throw and the pass grey until the next turn, or until it is refused.
  void holdMoves(bool isHeld);

  // In the order of choosing.
  const SheddingCards::List& getSelection() const { return selection_; }
  // Each card brings along those that complete it to a play.
  void selectCard(std::span<const int> indexes);

  void deal(Vec2 from) override;
  void beginTurn(int seconds, bool isLeading) override;
  void endTurn() override;
  void throwCard(SheddingCards::View play) override;
  void reload() override { clearSelection(); }

 private:
  Vec2 addCard(const Ref<CardSprite>& card) override;
  void onDealCardEnd() override { reloadGui(); }

  void sortCard();
  void userThrowCard();
  void userPassTurn();

  void onCardTouchedMove(CardSprite& card, const Touch& touch);
  void onCardTouchedEnd(CardSprite& card, const Touch& touch);
  void toggle(Card card);
  void select(Card card);
  void drop(const CardSprite& card);

  // The throw and the pass that are shown take taps unless the move is held, or the player has passed in this trick.
  void enableMoves();
  void arrange();
  void clearSelection();
  void reloadGui();
  void slideToSlots(float seconds);
  // The slot nearest to a point.
  int getIndexByLocation(Vec2 point) const;
  std::vector<Ref<CardSprite>>::iterator find(MaybeCard card);

  SheddingCards::List selection_;
  Ref<Button> arrangeButton_;
  Ref<Button> throwButton_;
  Ref<Button> passButton_;
  bool mayPass_ = true;
  bool isMoveHeld_ = false;
};

using TLMNHand = SheddingHand;
using SAMHand = SheddingHand;

}  // namespace cardhall
