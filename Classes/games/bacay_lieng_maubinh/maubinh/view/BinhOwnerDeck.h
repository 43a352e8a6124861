// The player's own seat at the Mau Binh table, where two cards change places by a drag or by a tap on each.
#pragma once

#include "games/bacay_lieng_maubinh/maubinh/view/BinhDeck.h"

namespace cardhall {

class BinhOwnerDeck : public BinhDeck {
 public:
  explicit BinhOwnerDeck(const st_PlayerFull& player);

  // Where the card of a position lies while it can be arranged.
  static Vec2 getCardLocationUnready(int position);
  // The position nearest to a card with its corner there; none when it is more than half a step from them all.
  static std::optional<int> getCardIndexByLocation(Vec2 corner);
  Vec2 getLocationByIndex(int position) const override;

  void setViewer(bool isViewer) override;
  void reload() override;
  void onReady(bool isReady) override;
  void notiEndGame() override;
  void compareBai(bool isAboutSpecialHands) override;
  // The two rows of five change places.
  void swapChi();
  // While held, the hand stays as it is: no card takes a touch and the rows do not swap. onReady() and reload() let
  // go of it.
  void hold(bool isHeld);

  Signal<> dealt;
  // After every change to a complete hand.
  Signal<const MBPlayerCardLogic&> judged;

 private:
  struct Drag {
    int touchId;
    int position;
    std::optional<int> target;
  };

  Vec2 getCardLocationOpenChi(int position) const override;
  void onCardDealEnd() override;

  void setSortDoneUI(bool isDone);
  void showChiNumber(bool isShown);
  void checkLogicCard();

  void onCardTouchedBegan(CardSprite& card, const Touch& touch);
  void onCardTouchedMoved(CardSprite& card, const Touch& touch);
  void onCardTouchedEnded(CardSprite& card, const Touch& touch);
  void onCardTouchCancelled(CardSprite& card, const Touch& touch);
  bool isTracked(const Touch& touch) const { return drag_ && drag_->touchId == touch.id; }
  void setTarget(std::optional<int> target);
  void releaseDrag();
  // Ends the drag and the selection, and sends their cards back.
  void letGo();
  void tapCard(int position);
  void dropCard(const Drag& drag);
  void swapCard(int a, int b);
  void returnToSlot(int position);

  Ref<Sprite> hint_;
  Ref<Sprite> watchingBadge_;
  bool isArranging_ = false;
  bool isHeld_ = false;
  std::optional<Drag> drag_;
  std::optional<int> selected_;
};

}  // namespace cardhall
