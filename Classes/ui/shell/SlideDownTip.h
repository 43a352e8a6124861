// A banner that slides down from the top of the window, scrolls its text past, and slides away.
#pragma once

#include <string_view>

namespace cardhall {

class SlideDownTip {
 public:
  static void showMessage(std::string_view text, int passes = 1);
};

}  // namespace cardhall
