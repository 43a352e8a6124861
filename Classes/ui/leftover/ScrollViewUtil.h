// A scroll view that needs a longer pull before it moves. No screen uses it at present.
#pragma once

#include "engine/widgets/ScrollView.h"

namespace cardhall {

class ScrollViewUtil : public ScrollView {
 public:
  static Ref<ScrollViewUtil> create(Size viewSize, Ref<Node> container = nullptr) {
    return make<ScrollViewUtil>(viewSize, std::move(container));
  }
  explicit ScrollViewUtil(Size viewSize, Ref<Node> container = nullptr) : ScrollView(viewSize, std::move(container)) {
    setTuning({.dragThreshold = 40, .deceleration = 0.95F, .restSpeed = 1, .bounceAllowance = 0.2F});
  }
};

}  // namespace cardhall
