// Points, sizes, rectangles and transforms, in design units with y upwards.
#pragma once

#include <cmath>
#include <type_traits>

namespace cardhall {

template <class T>
concept Number = std::is_arithmetic_v<T>;

inline constexpr float kPi = 3.14159265358979F;

constexpr float radians(float degrees) { return degrees * kPi / 180; }

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(Number auto atX, Number auto atY) : x(static_cast<float>(atX)), y(static_cast<float>(atY)) {}

  constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
  constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  Vec2 normalized() const { return length() > 0 ? *this / length() : Vec2{}; }
  // Anticlockwise about the origin.
  Vec2 rotated(float angleInRadians) const;
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(Number auto w, Number auto h) : width(static_cast<float>(w)), height(static_cast<float>(h)) {}

  constexpr Size operator+(Size other) const { return {width + other.width, height + other.height}; }
  constexpr Size operator-(Size other) const { return {width - other.width, height - other.height}; }
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr bool operator==(const Size&) const = default;

  // The point at a fraction of the width and the height, such as anchor::kTopLeft.
  constexpr Vec2 at(Vec2 fraction) const { return {width * fraction.x, height * fraction.y}; }
  constexpr Vec2 center() const { return {width / 2, height / 2}; }
};

struct Rect {
  Vec2 origin;
  Size size;

  constexpr bool operator==(const Rect&) const = default;

  constexpr float left() const { return origin.x; }
  constexpr float right() const { return origin.x + size.width; }
  constexpr float bottom() const { return origin.y; }
  constexpr float top() const { return origin.y + size.height; }
  constexpr Vec2 center() const { return origin + size.center(); }

  // The edges count as inside.
  constexpr bool contains(Vec2 point) const {
    return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
  }
  constexpr bool intersects(const Rect& other) const {
    return left() < other.right() && other.left() < right() && bottom() < other.top() && other.bottom() < top();
  }
  // Of size zero when they do not meet.
  Rect intersection(const Rect& other) const;
};

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  constexpr Vec2 applyToDirection(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  constexpr Vec2 apply(Vec2 point) const { return origin + applyToDirection(point); }
  // The upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;

  // First `inner`, then this.
  constexpr Transform operator*(const Transform& inner) const {
    return {applyToDirection(inner.xAxis), applyToDirection(inner.yAxis), apply(inner.origin)};
  }
  // For a transform that flattens the plane, one that maps everything far away, so that no hit test succeeds.
  Transform inverse() const;
};

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kBottomRight{1, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
inline constexpr Vec2 kTopRight{1, 1};
}  // namespace anchor

}  // namespace cardhall
