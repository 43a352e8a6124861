// A line of text that floats over the scene for a few seconds.
#pragma once

#include <string_view>

#include "ui/Stacking.h"

namespace cardhall {

class MessageTipUtil {
 public:
  // At the window's centre.
  static void showMessage(std::string_view text, int z = zorder::kTip);
  static void showMessage(std::string_view text, Vec2 center, int z = zorder::kTip);
};

// A tip with the text of a key.
void showTip(std::string_view textKey, int z = zorder::kTip);

}  // namespace cardhall
