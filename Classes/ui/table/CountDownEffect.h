// A countdown of whole seconds in big digits.
#pragma once

#include "ui/table/BonusNum.h"

namespace cardhall {

struct CountDownLook {
  CountDownDigits digits = {};
  // A countdown from a lower number stays blank for its first second.
  int lowestShownAtOnce = 0;
};

inline constexpr CountDownLook kLiengCountDown{.digits = kGoldCountDownDigits, .lowestShownAtOnce = 1};

// It has a parent only while it runs, so its owner keeps a Ref to it. It is as large as the number that it shows.
class CountDownEffect : public Layer {
 public:
  static Ref<CountDownEffect> create(CountDownLook look = {}) { return make<CountDownEffect>(look); }
  explicit CountDownEffect(CountDownLook look = {}) : look_(look) {}

  // The first number stays for two seconds and each other one, 0 included, for one. Starting again calls nobody back.
  void start(int seconds, Node& parent);
  // Leaves the parent and calls back, just as running out does.
  void stop();
  void setCallbackFunc(Callback onEnd) { onEnd_ = std::move(onEnd); }

 private:
  void nextFrame();
  void showCounter();
  void clear();

  CountDownLook look_;
  int counter_ = 0;
  Callback onEnd_;
};

}  // namespace cardhall
