// The felt of Xoc Dia: the six doors, the dealer's buttons for the big ones, and the strip of past results.
#pragma once

#include <deque>
#include <map>

#include "games/xocdia_taixiu/xocdia/view/XocDiaSlotItem.h"

namespace cardhall {

// Wherever it takes a door, that is a betting door, unless it is called a result.
class Sprite;

class XocDiaTableView : public Node {
 public:
  static Ref<XocDiaTableView> create(const XocDiaDoorActions& actions) { return make<XocDiaTableView>(actions); }
  explicit XocDiaTableView(const XocDiaDoorActions& actions);

  XocDiaSlotItem& getSlotItem(XocDiaDoor door) const { return *items_.at(door); }
  // In the world.
  Vec2 getSlotPosition(XocDiaDoor door) const { return getSlotItem(door).getWorldBox().center(); }
  Vec2 getChipOnSlotPosition(XocDiaDoor door) const { return getSlotItem(door).getChipPosition(); }

  // Betting on the big doors, and on the small ones.
  void setCuaDaiEnabled(bool isEnabled) { enableBetting(true, isEnabled); }
  void setCuaTieuEnabled(bool isEnabled) { enableBetting(false, isEnabled); }

  // Selling: of every door, no more of that one, and no more of the big ones.
  void showBanCuaBtn(bool isShown);
  void banCua(XocDiaDoor door) { getSlotItem(door).setSellEnabled(false); }
  void banCuaDai();
  // The dealer's buttons on offer wait while a sale, or the cover of all doors, is out.
  void holdSales(bool isSaleHeld, bool isCoverHeld);

  void setIsHost(bool isHost);
  void setRatio(const XocDiaRatios& ratios);
  // Empties and closes every door.
  void reset();

  // An animated result is also named, and lights the doors that win.
  void pushHistory(XocDiaDoor result, bool isAnimated);
  // Oldest first.
  void setHistory(const std::vector<XocDiaDoor>& results);

 private:
  void enableBetting(bool ofBigDoors, bool isEnabled);
  void popHistory();
  void lightWinners(XocDiaDoor result);
  static void placeClearOfAmounts(Sprite& notice, const XocDiaSlotItem& item);

  std::map<XocDiaDoor, Ref<XocDiaSlotItem>> items_;
  Ref<Button> sellEven_;
  Ref<Button> coverAll_;
  Ref<Button> sellOdd_;
  Ref<Node> strip_;
  std::deque<Ref<Node>> marks_;
};

// Shows a picture at a point of the world for a while, and then fades it away.
Ref<Sprite> showXocDiaNotice(std::string_view picture, Vec2 point, float seconds);

}  // namespace cardhall
