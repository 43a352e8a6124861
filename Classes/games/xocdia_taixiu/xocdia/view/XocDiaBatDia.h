// The bowl ("bat") upside down on its plate ("dia"), and the four coins between them.
#pragma once

#include "engine/render/Sprite.h"
#include "games/xocdia_taixiu/xocdia/rules/XocDiaDoor.h"

namespace cardhall {

// Its position is the middle of the plate.
class XocDiaBatDia : public Node {
 public:
  static Ref<XocDiaBatDia> create() { return make<XocDiaBatDia>(); }
  XocDiaBatDia();

  // Closes and shakes. Answers how long that takes.
  float animXocDia();
  // Closes.
  void animDongBat();
  // Opens on coins that make that result. Answers how long that takes.
  float animMoBat(XocDiaDoor result);

 private:
  void showResult(XocDiaDoor result);
  void setVi(int place, bool isRed);
  // The shaker is one picture of the closed bowl, which takes the place of the parts.
  void showShaker(bool isShown);

  Ref<Sprite> shaker_;
  Ref<Node> parts_;
  Ref<Sprite> cover_;
  std::array<Ref<Sprite>, st_XocDiaSlotInfo::kCoinCount> coins_;
};

}  // namespace cardhall
