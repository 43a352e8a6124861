// The turning wheel that says "wait".
#pragma once

#include "engine/scene/Node.h"

namespace cardhall {

// Centred on its position. A colour given to it tints all of it.
class Spinner : public Node {
 public:
  // With the hall's emblem in the middle.
  static Ref<Spinner> create() { return make<Spinner>(); }
  Spinner();

  // The wheel alone.
  static Ref<Node> createWheel(float secondsPerTurn);

  void stop() { wheel_->stopAllActions(); }

 private:
  Ref<Node> wheel_;
};

}  // namespace cardhall
