// Points and rectangles of a picture, in pixels from its top left corner.
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace cardhall::theme {

constexpr double radians(double degrees) { return degrees * std::numbers::pi / 180; }

struct Vec {
  double x = 0;
  double y = 0;

  Vec operator+(Vec other) const { return {x + other.x, y + other.y}; }
  Vec operator-(Vec other) const { return {x - other.x, y - other.y}; }
  Vec operator*(double factor) const { return {x * factor, y * factor}; }
};

// Angles are in degrees, clockwise from three o'clock.
inline Vec polar(double length, double degrees) {
  return {length * std::cos(radians(degrees)), length * std::sin(radians(degrees))};
}

struct Box {
  double x = 0;
  double y = 0;
  double w = 0;
  double h = 0;

  static Box around(Vec center, double w, double h) { return {center.x - w / 2, center.y - h / 2, w, h}; }

  double right() const { return x + w; }
  double bottom() const { return y + h; }
  double shortSide() const { return std::min(w, h); }

  // `at` and `part` take fractions of the box.
  Vec at(double fx, double fy) const { return {x + w * fx, y + h * fy}; }
  Box part(double fx, double fy, double fw, double fh) const { return {x + w * fx, y + h * fy, w * fw, h * fh}; }
  Vec center() const { return at(0.5, 0.5); }

  Box inset(double dx, double dy) const { return {x + dx, y + dy, w - 2 * dx, h - 2 * dy}; }
  Box inset(double margin) const { return inset(margin, margin); }
  Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
  Box scaled(double factor) const { return around(center(), w * factor, h * factor); }
  Box square() const { return around(center(), shortSide(), shortSide()); }
};

}  // namespace cardhall::theme
