// A label that shows an amount, and can count up or down to a new one.
#pragma once

#include "com/security/network/Gold.h"
#include "ui/widgets/LabelUtil.h"

namespace cardhall {

class NumberLabelUtil : public LabelUtil {
 public:
  static Ref<NumberLabelUtil> create(Gold number, float fontSize) { return make<NumberLabelUtil>(number, fontSize); }
  static Ref<NumberLabelUtil> create(float fontSize) { return create(0, fontSize); }
  // Shows plain digits until the number or the format is set.
  NumberLabelUtil(Gold number, float fontSize);

  // Counts there while animation is enabled. Otherwise it jumps, ending a count that is still running.
  void setNumber(Gold number);
  // The last number set, wherever the count has got to.
  Gold getNumber() const { return target_; }

  void setEnableAnimation(bool isEnabled) { isAnimated_ = isEnabled; }
  bool isEnabledAnimation() const { return isAnimated_; }
  void setAnimationTime(float seconds) { animationTime_ = seconds; }
  float getAnimationTime() const { return animationTime_; }

  // "1.23M", the default, or else "1.234.567".
  void setMoneyFormat(bool isMoneyFormat);

 private:
  void startCounting();
  void stopCounting();
  void display(Gold number);

  Gold target_;
  Gold shown_;
  float animationTime_ = 2;
  bool isAnimated_ = false;
  bool isMoneyFormat_ = true;
};

}  // namespace cardhall
