#include "engine/base/Geometry.h"

#include <algorithm>

namespace cardhall {

Vec2 Vec2::rotated(float angleInRadians) const {
  const float cosine = std::cos(angleInRadians);
  const float sine = std::sin(angleInRadians);
  return {x * cosine - y * sine, x * sine + y * cosine};
}

Rect Rect::intersection(const Rect& other) const {
  const Vec2 low{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
  const Vec2 high{std::min(right(), other.right()), std::min(top(), other.top())};
  if (high.x <= low.x || high.y <= low.y) return {low, {}};
  return {low, {high.x - low.x, high.y - low.y}};
}

Rect Transform::apply(const Rect& rect) const {
  const Vec2 across = xAxis * rect.size.width;
  const Vec2 up = yAxis * rect.size.height;
  const Vec2 towardsLowest{std::min(across.x, 0.F) + std::min(up.x, 0.F),
                           std::min(across.y, 0.F) + std::min(up.y, 0.F)};
  return {apply(rect.origin) + towardsLowest,
          {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Transform Transform::inverse() const {
  constexpr float kFarAway = -1e6F;
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  if (std::abs(determinant) < 1e-8F) return {{}, {}, {kFarAway, kFarAway}};

  Transform result{Vec2{yAxis.y, -xAxis.y} / determinant, Vec2{-yAxis.x, xAxis.x} / determinant, {}};
  result.origin = -result.applyToDirection(origin);
  return result;
}

}  // namespace cardhall
