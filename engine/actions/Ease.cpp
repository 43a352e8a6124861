#include "engine/actions/Ease.h"

#include "engine/base/Geometry.h"

namespace cardhall::ease {
namespace {

// An ease-in-out made of an ease-out and its mirror image.
Ease symmetric(Ease easeOut) {
  return [easeOut = std::move(easeOut)](float t) {
    return t < 0.5F ? (1 - easeOut(1 - 2 * t)) / 2 : (1 + easeOut(2 * t - 1)) / 2;
  };
}

// A ball dropped from rest: the fall, then three bounces, each half as long as the one before.
float bounce(float t) {
  const float x = t * 2.75F;
  if (x < 1) return x * x;
  const float halfWidth = x < 2 ? 0.5F : x < 2.5F ? 0.25F : 0.125F;
  const float fromPeak = x - (3 - 3 * halfWidth);
  return 1 + fromPeak * fromPeak - halfWidth * halfWidth;
}

}  // namespace

Ease in(float rate) {
  return [rate](float t) { return std::pow(t, rate); };
}

Ease out(float rate) { return in(1 / rate); }

Ease inOut(float rate) {
  return symmetric([rate](float t) { return 1 - std::pow(1 - t, rate); });
}

Ease sineInOut() {
  return [](float t) { return (1 - std::cos(kPi * t)) / 2; };
}

Ease backOut() {
  return [](float t) {
    constexpr float kOvershoot = 1.70158F;  // Ten percent.
    const float rest = t - 1;
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
  };
}

Ease elasticOut(float period) {
  return [period](float t) { return 1 - std::exp2(-10 * t) * std::cos(2 * kPi * t / period); };
}

Ease elasticInOut(float period) { return symmetric(elasticOut(period)); }

Ease bounceOut() { return bounce; }

Ease bounceInOut() { return symmetric(bounce); }

}  // namespace cardhall::ease
