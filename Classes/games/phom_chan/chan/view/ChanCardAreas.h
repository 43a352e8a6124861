// The three card containers of a Chan seat: the player's fan, a seat's row of thrown and drawn cards, and its eaten
// pairs.
#pragma once

#include <vector>

#include "engine/scene/Layer.h"
#include "games/phom_chan/chan/view/ChanCardSprite.h"

namespace cardhall {

using ChanCards = std::vector<Ref<ChanCardSprite>>;

// The size of a card at that scale.
Size chanCardSize(float scale);

// A row that others may eat from. Up to nine cards stand a card's width apart; more are squeezed into the same length,
// the last one at its end. Direction -1 lays it out leftwards from the area's origin.
class ThrowCardArea : public Layer {
 public:
  static constexpr float scaleRatio = 1.0F;
  // More than a game can throw to one seat.
  static constexpr int kCapacity = 40;

  static Ref<ThrowCardArea> create() { return make<ThrowCardArea>(); }
  ThrowCardArea();

  void setDirection(int direction) { direction_ = direction < 0 ? -1 : 1; }
  const ChanCards& getCards() const { return cards_; }

  Vec2 getNextAnchorPoint() const;
  // In world space.
  Vec2 getNextPosition() const;
  // Takes the card from wherever it is, unless the row is full, when the card is dropped.
  void addCard(const Ref<ChanCardSprite>& card);
  void removeCard(const ChanCardSprite& card);
  // Every card of that id.
  void removeCards(ChanCard card);
  // The first card of that id, or null.
  Ref<ChanCardSprite> getCard(ChanCard card) const;
  // Null for an empty row.
  Ref<ChanCardSprite> getLastCard() const { return cards_.empty() ? nullptr : cards_.back(); }
  void resetUI();

 private:
  void calculatingSize();
  void reloadPosition();

  const Size cardSize_;
  int direction_ = 1;
  ChanCards cards_;
};

// The eaten pairs, a column each: the eater's own card at the bottom, the card it took a little higher.
class EatedCardArea : public Layer {
 public:
  static constexpr float scaleRatio = 1.0F;
  static constexpr int kCapacity = 40;

  static Ref<EatedCardArea> create() { return make<EatedCardArea>(); }
  EatedCardArea();

  void setDirection(int direction) { direction_ = direction < 0 ? -1 : 1; }
  const ChanCards& getCards() const { return cards_; }

  Vec2 getNextAnchorPoint() const;
  // In world space: where each of the next `count` cards goes.
  std::vector<Vec2> getNextPosition(int count) const;
  // One pair, taken from wherever its cards are.
  void addCards(const ChanCards& cards);
  void resetUI();

 private:
  const Size cardSize_;
  int direction_ = 1;
  ChanCards cards_;
};

// The player's own cards, fanned about a point below them. A tap selects a card; a second tap lets it go.
class ChanHandCard : public Layer {
 public:
  static constexpr float TIME_MOVE_CARD = 0.2F;
  static constexpr int kCapacity = 20;

  static Ref<ChanHandCard> create() { return make<ChanHandCard>(); }
  ChanHandCard();

  // The angle of the card at `index` of `count`, in degrees.
  static int getGocMotQuanBai(int index, int count);

  const ChanCards& getCards() const { return cards_; }
  // Null when none is.
  ChanCardSprite* getSelectedCard() const { return selected_.get(); }

  // A new hand, whose cards appear one by one; the cards that are no card leave their gap.
  void setCardsWithAnimation(const std::vector<ChanCard>& cards);
  // The same at once, each card turning about a point a little further below it.
  void setCards(const std::vector<ChanCard>& cards);
  // Deselects every card, and fans the cards that are left.
  void reloadRotationAllCard();
  void onCardClick(ChanCardSprite& card);
  Ref<ChanCardSprite> getCard(ChanCard card) const;
  // Takes the card out of the fan, leaving its node where it is, for a flight.
  void takeCard(const ChanCardSprite& card);
  void resetUI();

 private:
  void fan(const std::vector<ChanCard>& cards, Vec2 pivot, bool isDealt);

  ChanCards cards_;
  Handle<ChanCardSprite> selected_;
};

}  // namespace cardhall
