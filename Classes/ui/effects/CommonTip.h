// Small notes that jump up from a point of the scene and fade.
#pragma once

#include <string_view>

#include "com/security/network/Gold.h"
#include "ui/Stacking.h"

namespace cardhall {

class CommonTip {
 public:
  // A win or a loss in money digits, which jump half a second after `wait`.
  static void showMoneyTip(Gold amount, Vec2 point, float wait, int z = zorder::kTip);
  static void showStringTip(std::string_view text, Vec2 point);
};

}  // namespace cardhall
