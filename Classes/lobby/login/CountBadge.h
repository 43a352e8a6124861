// The small number on a button's corner that says how many things are waiting.
#pragma once

#include "engine/render/Sprite.h"

namespace cardhall {

class Label;

// It is hidden while there is nothing to count.
class CountBadge : public Sprite {
 public:
  // Adds one to the top right corner of the button.
  static Ref<CountBadge> addTo(Node& button);
  CountBadge();

  void setCount(int count);

 private:
  Ref<Label> count_;
};

}  // namespace cardhall
