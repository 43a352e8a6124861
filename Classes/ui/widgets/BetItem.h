// A button that stands for an amount: a bet level of the lobby, or a chip to bet with.
#pragma once

#include "com/security/network/Gold.h"
#include "engine/widgets/Button.h"

namespace cardhall {

struct BetItem {
  // One that is not available is greyed out, whatever the picture, but still calls back.
  static Ref<Button> getBetItem(Gold amount, bool isAvailable, Callback callback, std::string_view picture);
};

}  // namespace cardhall
