// One finger, or the mouse with its button down. Locations are in the world's design units.
#pragma once

#include "engine/base/Geometry.h"

namespace cardhall {

struct Touch {
  int id = 0;
  Vec2 location;
  Vec2 previousLocation;
  Vec2 startLocation;

  Vec2 delta() const { return location - previousLocation; }
  // From where the touch began.
  Vec2 travel() const { return location - startLocation; }
};

}  // namespace cardhall
