// Chips that fly across the scene when money changes hands. Points are in the scene's space.
#pragma once

#include "engine/base/Geometry.h"

namespace cardhall {

class CommonEffect {
 public:
  // A small stack at `from`, whose chips leave `step` seconds apart, the top one first.
  static void createFlyCoinEffect(int count, Vec2 from, Vec2 to, float moveTime, float easeRate, float step);
  // The same at a steady, quick pace.
  static void createRainCoinEffect(int count, Vec2 from, Vec2 to);
  // After `wait` seconds the chips burst from `from` and home in on `to`. `scale` scales their speed and their life.
  static void createFireWorkCoinEffect(int count, Vec2 from, Vec2 to, float wait, float scale);
};

}  // namespace cardhall
