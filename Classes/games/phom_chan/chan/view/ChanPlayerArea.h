// One seat of the Chan table: the seat widget, the row of thrown and drawn cards and the eaten pairs, each laid out for
// where the seat is on screen. The player's own seat has the fan instead of a seat widget that shows.
#pragma once

#include "games/phom_chan/chan/view/ChanCardAreas.h"
#include "games/table/SeatView.h"

namespace cardhall {

class ChanView;
class ChanProfileUser;
class CircleProgressbar;
class ToolGamePlayer;
enum class ChanAction;

// As large as the window. The cards a seat moves fly for TIME_MOVE_CARD, rest as long, and land where their seat is
// when they arrive: on a seat that has gone they vanish.
class ChanPlayerArea : public SeatView {
 public:
  static constexpr float TIME_MOVE_CARD = 0.2F;

  ChanPlayerArea(const st_PlayerFull& player, ChanView& view);

  ThrowCardArea& getThrows() const { return *throws_; }
  EatedCardArea& getEaten() const { return *eaten_; }

  virtual void updateHandCard(const std::vector<ChanCard>& /*cards*/) {}
  // Into the row of `receiver`.
  virtual void throwCard(ChanCard card, int receiver) = 0;
  // The last card of the row of `from`, with a card of this seat's that pairs it.
  void getCard(ChanCard taken, ChanCard own, int from);
  // From the pile's card, at that point of the world.
  void bocLoc(ChanCard card, Vec2 pile);
  // The first dealer's card, shown on the seat; a new one replaces it.
  void addCardCai(ChanCard card);
  void removeCardCai();
  // Puts every card that this seat has in the air where it is going, at once.
  void landFlights();
  // Clears the table for the next game.
  virtual void newGame() { resetUI(); }
  virtual void resetUI();

 protected:
  // A card of this seat's, made for the table, where the seat widget is.
  Ref<ChanCardSprite> makeCardAtSeat(ChanCard card, int z);
  // This seat's own card for a pair, or null when it has none of that id.
  virtual Ref<ChanCardSprite> takeOwnCard(ChanCard card) = 0;
  virtual void onCardLanded() {}
  // Sends the card to a row, from wherever it is now.
  void flyToRow(const Ref<ChanCardSprite>& card, int receiver);
  void fly(ChanCardSprite& card, Vec2 to, Callback onLand);

  ChanView& view_;
  Ref<ChanCardSprite> cardCai_;
  std::vector<Handle<ChanCardSprite>> flying_;
  Ref<ThrowCardArea> throws_;
  Ref<EatedCardArea> eaten_;
};

// Another player: the seat widget shows, and the cards that the seat plays come out of it.
class FriendPlayerArea : public ChanPlayerArea {
 public:
  FriendPlayerArea(const st_PlayerFull& player, ChanView& view, int location);

  int getLocation() const { return location_; }
  // Places the seat widget, the row and the eaten pairs for a screen location: 0 bottom, 1 left, 2 top, 3 right.
  void setChair(int location);

  void throwCard(ChanCard card, int receiver) override;

 protected:
  Ref<ChanCardSprite> takeOwnCard(ChanCard card) override { return makeCardAtSeat(card, kOwnCardZ); }

 private:
  static constexpr int kOwnCardZ = 2000;

  int location_;
};

// The local player: the fan of cards in the middle, the row to its right and the eaten pairs at the left edge.
class MyPlayerArea : public ChanPlayerArea {
 public:
  MyPlayerArea(const st_PlayerFull& player, ChanView& view);

  ChanHandCard& getHand() const { return *hand_; }
  ChanProfileUser& getChipDisplay() const { return *chips_; }

  void updateHandCard(const std::vector<ChanCard>& cards) override;
  void throwCard(ChanCard card, int receiver) override;
  void resetUI() override;

  // What a button of the action bar does with the selected card.
  void onToolClick(ChanAction action);

 protected:
  Ref<ChanCardSprite> takeOwnCard(ChanCard card) override;
  void onCardLanded() override { hand_->reloadRotationAllCard(); }

 private:
  Ref<ChanHandCard> hand_;
  Ref<CircleProgressbar> timer_;
  Ref<ToolGamePlayer> tools_;
  Ref<ChanProfileUser> chips_;
};

}  // namespace cardhall
