// What the player's hand and an opponent's have in common: the seat widget with its badges, the cards, and the deal.
#pragma once

#include "games/table/CardSprite.h"
#include "games/table/SeatView.h"
#include "games/tienlen_sam/shedding/SheddingVariant.h"
#include "games/tienlen_sam/shedding/view/SheddingBadges.h"

namespace cardhall {

class SheddingThrowsCard;

class SheddingSeat : public SeatView {
 public:
  // What the seat widget's name line says.
  enum class Status { Ready = 1, Cutting, Passed, Blank, Name };

  SheddingSeat(const st_PlayerFull& player, const SheddingVariant& variant, Ref<SheddingThrowsCard> pile);

  SheddingBadges& getBadges() const { return *badges_; }
  // From left to right, or from the bottom of a stack.
  const std::vector<Ref<CardSprite>>& getSprites() const { return cards_; }
  // The same, without those that lie face down.
  SheddingCards::List getCards() const;

  void setStatus(Status status);

  // Replaces what the last game left with a full hand, which flies in face down from a point in the world.
  virtual void deal(Vec2 from);
  virtual void beginTurn(int seconds, bool isLeading);
  virtual void endTurn() { getProfile().endTimer(); }
  // The server has taken this play.
  virtual void throwCard(SheddingCards::View play) = 0;
  // The game is over. The cards stay on show until the next.
  virtual void reload() = 0;

  // Sets the cards in a plain row above the seat widget.
  virtual void arrangeHand();

 protected:
  // Its width decides where the fan begins.
  static constexpr char kArrangeButtonPicture[] = "contentUI/contentTLMN/game/play_button_xep.png";

  // The slot of a card. This one is the fan at the bottom of the screen.
  virtual Vec2 getLocByIndex(int index) const;
  // Takes in a card as the last one, and answers where it belongs.
  virtual Vec2 addCard(const Ref<CardSprite>& card) = 0;
  virtual void onDealCardEnd() = 0;

  void removeCards();
  void announceCardsLeft(int count);
  int getCardCount() const { return static_cast<int>(cards_.size()); }
  float getSlotStep() const { return cardSize_.width / 2 - static_cast<float>(variant_.cardSpacing); }

  const SheddingVariant variant_;
  const Size cardSize_;
  const Ref<SheddingThrowsCard> pile_;
  std::vector<Ref<CardSprite>> cards_;

 private:
  // The arrange button stands left of the seat widget, and the fan right of both.
  const float fanStart_;
  Ref<SheddingBadges> badges_;
};

}  // namespace cardhall
