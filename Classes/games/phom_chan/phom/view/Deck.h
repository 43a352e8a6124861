// A chair's seat area: the seat widget with its status and point badge, the chair's cards, its discard row, the row it
// may eat from, and its shown melds. OwnerDeck is the player's own hand; OpposerDeck is another chair's.
#pragma once

#include "games/phom_chan/phom/view/PhomCard.h"
#include "games/phom_chan/phom/view/PhomShow.h"
#include "games/phom_chan/phom/view/ThrowCards.h"
#include "games/table/SeatView.h"

namespace cardhall {

class Label;
class NinePatch;
class TalaView;

class Deck : public SeatView {
 public:
  // What the chair has to do, as its name line says it.
  enum Status { kIdle = -1, kShow = 0, kDiscard = 1, kDraw = 2, kLayOff = 3 };

  Deck(const st_PlayerFull& player, TalaView& view);

  ThrowCards& getThrowCards() const { return *throwCards_; }
  const Ref<ThrowCards>& getThrowCardsRef() const { return throwCards_; }
  PhomShow& getPhomShow() const { return *phomShow_; }
  const Ref<PhomShow>& getPhomShowRef() const { return phomShow_; }
  // The screen position the seat area was laid out for.
  int getScreenPosition() const { return screenPosition_; }
  void setScreenPosition(int position) { screenPosition_ = position; }
  // Null until the seats are set up for a game, and for the first chair to play.
  ThrowCards* getEatableCards() const { return eatableCards_.get(); }
  void setEatableCards(Ref<ThrowCards> row) { eatableCards_ = std::move(row); }
  // Puts a part of this seat area at a point of the table.
  void placeOnTable(const Ref<Node>& part, Vec2 anchorPoint, Vec2 tablePoint, int z);

  virtual void setStatus(int status);
  int getStatus() const { return status_; }

  const std::vector<Ref<PhomCard>>& getCards() const { return cards_; }
  // The known cards, as the rules see them.
  TalaCards getTalaCards() const;
  // What the known cards count: ace 1 to king 13.
  int getPoint() const;
  // For five seconds.
  void showPoint();

  // A dealt card, which has joined the cards and flies in from where it is now.
  virtual Vec2 nextCardPos() const = 0;
  virtual void addCard(const Ref<PhomCard>& card) = 0;
  virtual void onCardDealEnd(PhomCard& card) = 0;
  // Drawn from the pile.
  virtual void getCard(MaybeCard card) = 0;
  // From the row this chair eats from. Nothing happens when that row is empty.
  virtual void eatCard(Card card) = 0;
  virtual void throwCard(Card card) = 0;
  // A card leaves the hand for a meld; the world point it leaves from.
  virtual Vec2 takeOut(Card card) = 0;
  // Empty, for the next game.
  virtual void reload();
  virtual void pushEatCard(const std::vector<Card>& cards) = 0;
  void pushThrowCard(const std::vector<Card>& cards);
  void pushPhom(const std::vector<TalaSuit>& melds) { phomShow_->pushPhomList(melds); }

 protected:
  void removeCards();

  TalaView& view_;
  std::vector<Ref<PhomCard>> cards_;
  Ref<ThrowCards> throwCards_;
  Ref<PhomShow> phomShow_;
  Ref<ThrowCards> eatableCards_;
  int status_ = kIdle;

 private:
  int screenPosition_ = 0;
  Ref<NinePatch> pointBadge_;
  Ref<Label> pointLabel_;
};

class Button;

class OwnerDeck : public Deck {
 public:
  OwnerDeck(const st_PlayerFull& player, TalaView& view);

  void setStatus(int status) override;
  // In the order of choosing.
  const std::vector<Card>& getSelection() const { return selection_; }
  void selectCard(Card card);
  void unSelectCard(Card card);
  void unSelectAllCard();
  bool isSelected(Card card) const;
  Ref<PhomCard> getCardSpr(Card card) const;
  // The cards that can be laid off, as the view found them.
  void suggestCards(const std::vector<Card>& cards);
  void enableSortButton();
  void sortCard();
  // Lays the cards out at their slots, the selected ones raised.
  void reloadGui();
  // The buttons of the phase, after the server has refused what one of them sent.
  void offerAgain();
  // The melds are shown: the show button has done its work for the turn.
  void endShow();

  Vec2 nextCardPos() const override { return slot(static_cast<int>(cards_.size())); }
  void addCard(const Ref<PhomCard>& card) override;
  void onCardDealEnd(PhomCard& card) override;
  void getCard(MaybeCard card) override;
  void eatCard(Card card) override;
  void throwCard(Card card) override;
  Vec2 takeOut(Card card) override;
  void reload() override;
  void pushEatCard(const std::vector<Card>& cards) override;
  // The player's own cards, face up, in place of any.
  void setCards(const std::vector<Card>& cards);

  void userThrowCard();
  void userSpendCard();
  void userShowCard();

 private:
  Vec2 slot(int index) const;
  int getIndexByLocation(Vec2 point) const;
  void bindTouches(PhomCard& card);
  void onCardTouchMoved(CardSprite& card, const Touch& touch);
  void onCardTouchEnded(CardSprite& card, const Touch& touch);
  void movePhomUp();
  void updateButtons();
  // Greyed while the show is out and not yet answered.
  void updateShowButton();
  int indexOf(const CardSprite& card) const;
  void clearArrows();

  std::vector<Card> selection_;
  Ref<Button> sortButton_;
  Ref<Button> throwButton_;
  Ref<Button> spendButton_;
  Ref<Button> showButton_;
};

class OpposerDeck : public Deck {
 public:
  OpposerDeck(const st_PlayerFull& player, TalaView& view);

  // Lays the seat area out for a screen position.
  void setLocation(int position);
  int getLocation() const { return location_; }

  Vec2 nextCardPos() const override;
  void addCard(const Ref<PhomCard>& card) override;
  void onCardDealEnd(PhomCard& card) override;
  void getCard(MaybeCard card) override;
  void eatCard(Card card) override;
  void throwCard(Card card) override;
  Vec2 takeOut(Card card) override;
  void reload() override;
  void pushEatCard(const std::vector<Card>& cards) override;

  // The cards the chair shows, face up, in place of those it held unseen.
  void setFullHand(const std::vector<Card>& cards);
  void clearEatenList();
  // At the end: what the chair still holds, face up.
  void showHandCard();
  void hideCardBack(bool isHidden);
  const std::vector<Ref<PhomCard>>& getEatenCards() const { return eaten_; }

 private:
  bool isAtSide() const { return location_ == 1 || location_ == 3; }
  Vec2 spread(int index) const;
  void placeEaten(PhomCard& card, int index);
  // Removes the card, or else one that lies face down.
  void dropCard(Card card);

  int location_ = -1;
  Ref<Sprite> cardBack_;
  std::vector<Ref<PhomCard>> eaten_;
};

}  // namespace cardhall
