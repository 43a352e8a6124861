// Invisible layers that keep touches from whatever comes after them.
#pragma once

#include "engine/scene/Layer.h"

namespace cardhall {

// The base of everything modal: it claims every touch that reaches its priority.
class OnTopObjectUtil : public Layer {
 public:
  explicit OnTopObjectUtil(int touchPriority) { blockTouches(touchPriority); }
};

// A blocker that its screen adds as a child and switches with setTouchEnabled(). It starts switched on.
class TouchLayer : public Layer {
 public:
  static Ref<TouchLayer> create(bool swallows, int touchPriority) { return make<TouchLayer>(swallows, touchPriority); }
  TouchLayer(bool swallows, int touchPriority) {
    if (swallows) blockTouches(touchPriority);
  }
};

}  // namespace cardhall
