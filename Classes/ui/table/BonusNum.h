// A number made of digit pictures: money won or lost, or the seconds of a countdown.
#pragma once

#include <string>
#include <string_view>

#include "com/security/network/Gold.h"
#include "engine/scene/Layer.h"

namespace cardhall {

struct MoneyDigits {
  // How far each picture reaches over the one before.
  int overlap = 0;
};

// Ba Cay, Lieng, Mau Binh and Xoc Dia.
inline constexpr MoneyDigits kTightMoneyDigits{.overlap = 5};

struct CountDownDigits {
  // The pictures' names, up to the digit.
  std::string_view prefix = "contentUI/contentTL/play/countdown/";
  int overlap = 0;
};

inline constexpr CountDownDigits kGoldCountDownDigits{.prefix = "contentUI/common/countdownnum/number/plus_",
                                                      .overlap = 10};

// Its anchor point, at first the centre, counts for positioning. It fades and tints as a whole.
class BonusNum : public Layer {
 public:
  static constexpr int kHighestCount = 999;

  // "+1.500" in the winning pictures; a loss, and 0 (unsigned), in the losing ones.
  static Ref<BonusNum> createBonusNum(Gold amount, MoneyDigits digits = {});
  // Held within 0 and kHighestCount.
  static Ref<BonusNum> createCountDownNum(int number, CountDownDigits digits = {});
  BonusNum();

  // What the pictures spell.
  const std::string& getString() const { return text_; }

 private:
  void append(char character, const std::string& picture, int overlap);

  std::string text_;
};

}  // namespace cardhall
