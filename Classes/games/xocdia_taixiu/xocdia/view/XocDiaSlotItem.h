// One door on the felt: a place to bet, with what everyone has put there and what the player has.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/scene/Layer.h"
#include "games/xocdia_taixiu/xocdia/rules/XocDiaDoor.h"

namespace cardhall {

class Button;
class Label;
class NumberLabelUtil;

struct XocDiaDoorActions {
  std::function<void(XocDiaDoor)> bet;
  std::function<void(XocDiaDoor)> sell;
  Callback coverAll;
};
// The callbacks by which a door tells the table that it was touched.
using XocDiaSlotItemDelegate = XocDiaDoorActions;

class XocDiaSlotItem : public Layer {
 public:
  static Ref<XocDiaSlotItem> create(XocDiaDoor door, const XocDiaDoorActions& actions) {
    return make<XocDiaSlotItem>(door, actions);
  }
  XocDiaSlotItem(XocDiaDoor door, const XocDiaDoorActions& actions);

  XocDiaDoor getSlotId() const { return door_; }

  // An amount holds at once, and its label follows after `wait`: the time that a chip needs to get here.
  void setGoldTotal(Gold total, float wait = 0) { set(total_, total, wait); }
  void setBet(Gold bet, float wait = 0) { set(bet_, bet, wait); }
  void updateGold(Gold change) { setGoldTotal(addGold(getTotal(), change)); }
  void updateBet(Gold change) { setBet(addGold(getBet(), change)); }
  Gold getTotal() const { return total_.value; }
  Gold getBet() const { return bet_.value; }

  void setBetEnabled(bool isEnabled);
  void setSellEnabled(bool isEnabled);
  // While a sale is out, the sell button on offer waits for it.
  void holdSale(bool isHeld);
  bool isSellable() const;
  // Only the small doors show theirs.
  void setRatio(float ratio);
  // The dealer has no bets.
  void setIsHost(bool isHost) { bet_.box->setVisible(!isHost); }
  // Lights the door until reset().
  void animIsCorrect() { highlight_->setOpacity(kOpaque); }
  bool isLit() const { return highlight_->getOpacity() > 0; }
  // Empties the door and closes it.
  void reset();

  // Where chips land and leave, in the world.
  Vec2 getChipPosition() const;
  // The part of the door, in world coordinates, where a notice hides none of its amounts: the coins of a small door,
  // the band above the boxes of a big one.
  Rect getFreeWorldBox() const;

 private:
  struct Amount {
    Gold value = 0;
    Ref<Node> box;
    Ref<NumberLabelUtil> label;
  };

  Amount addAmount(const Ref<Node>& box, std::string_view captionKey, Color captionColor);
  void buildBigDoor();
  void buildSmallDoor();
  void set(Amount& amount, Gold value, float wait);

  XocDiaDoor door_;
  Ref<Node> highlight_;
  Ref<Button> betArea_;
  Ref<Button> sellButton_;
  Ref<Label> ratioLabel_;
  Amount total_;
  Amount bet_;
};

}  // namespace cardhall
