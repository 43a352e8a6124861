// The opening of every Chan game: two hands deal ten heaps, five are gathered onto the others, the first dealer draws
// a card onto one of the piles, and the piles turn to face the first player and fly out to the seats. It only shows.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Layer.h"
#include "games/phom_chan/chan/rules/ChanCard.h"

namespace cardhall {

class Button;
class ChanView;
class Menu;

// A heap or a pile of cards face down.
class GroupBaiEffect : public Sprite {
 public:
  // The cards of the animation are small.
  static constexpr float kCardScale = 0.35F;

  static Ref<GroupBaiEffect> create() { return make<GroupBaiEffect>(); }
  GroupBaiEffect();

  void showDefailtCard() { default_->setVisible(true); }
  void hideDefaultCard() { default_->setVisible(false); }
  void setCardRotation(float degrees) { default_->setRotation(degrees); }
  // One more card dealt: the first two show.
  void showState();
  // A gathered pile.
  void showGomBai();
  void fadeOut(float seconds);
  void clear();
  int getState() const { return state_; }

 private:
  void addBack(Vec2 position, float rotation);

  Ref<Sprite> default_;
  std::vector<Ref<Sprite>> cards_;
  int state_ = 0;
};

class ChiaBaiEffect : public Layer {
 public:
  static constexpr int kHeapCount = 5;
  static constexpr float kDealMove = 0.1F;
  static constexpr float kDealPause = 0.1F;
  static constexpr float kGatherMove = 0.8F;

  static Ref<ChiaBaiEffect> create(ChanView& view) { return make<ChiaBaiEffect>(view); }
  explicit ChiaBaiEffect(ChanView& view);

  // Starts again from the beginning, whatever it was showing.
  void startChiaBai(int firstDealer);
  // The server has the first dealer's card, and the chair that plays first. The piles that are there take it; before
  // there are any, it waits for them.
  void bocCaiSucc(int firstPlayer, ChanCard card);
  void onBocCaiButtonClick();
  // The draw button is greyed while its draw is out and not yet answered.
  void updateDrawButton();
  // Takes everything off the table.
  void clear();

  // For tests: the gathered piles waiting for the draw, and whether the draw button is up.
  int getPileCount() const { return static_cast<int>(piles_.size()); }
  bool hasBocCaiButton() const { return static_cast<bool>(button_); }

 private:
  struct Side {
    Ref<GroupBaiEffect> hand;
    std::array<Ref<GroupBaiEffect>, kHeapCount> heaps;
    int pass = 0;
    int index = 0;
  };

  struct Draw {
    int firstPlayer;
    ChanCard card;
  };

  void prepare();
  void resetSlot();
  void deal(Side& side, bool isLeft);
  void gomBai();
  void drawFirstCard(int firstPlayer, ChanCard card);
  void onGomBaiComplete(const Ref<GroupBaiEffect>& moving, const Ref<GroupBaiEffect>& target);
  void addLocCardComplete(const Ref<Node>& card, const Ref<GroupBaiEffect>& pile);
  void moveToSlotComplete(const Ref<GroupBaiEffect>& pile);
  void rotationToFirstTurn();
  void rotationComplete();

  ChanView& view_;
  Size window_;
  bool hasDrawn_ = false;
  std::optional<Draw> pendingDraw_;
  int firstDealer_ = 255;  // None.
  int firstPlayerLocation_ = 0;
  int firstDealerLocation_ = 0;

  Ref<Sprite> plate_;
  Ref<GroupBaiEffect> extra_;
  Ref<Layer> slotLayer_;
  Ref<Menu> button_;
  Ref<Button> drawButton_;
  Side left_;
  Side right_;
  std::vector<Ref<GroupBaiEffect>> piles_;
  std::array<Ref<GroupBaiEffect>, 4> slots_;
  std::array<Vec2, 4> slotPositions_;
  std::array<Vec2, 4> slotExits_;
  int gathered_ = 0;
  int placed_ = 0;
  int expected_ = 0;
};

}  // namespace cardhall
