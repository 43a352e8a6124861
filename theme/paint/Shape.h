// An outline as a value: built once, then moved, fitted, filled, stroked or used as a clip.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "theme/paint/Box.h"

namespace cardhall::theme {

class Shape {
 public:
  enum class Step { Move, Line, Curve, Close };
  struct Segment {
    Step step;
    Vec end;
    Vec control1;
    Vec control2;
  };

  Shape& moveTo(Vec point);
  Shape& lineTo(Vec point);
  Shape& curveTo(Vec control1, Vec control2, Vec end);
  Shape& arc(Vec center, double radius, double fromDegrees, double toDegrees);
  Shape& close();

  Shape& operator+=(const Shape& other);
  Shape operator+(const Shape& other) const { return Shape(*this) += other; }
  // Cuts `hole` out. Where two outlines of the result overlap, they cancel.
  Shape operator-(const Shape& hole) const;

  Shape mapped(const std::function<Vec(Vec)>& map) const;
  Shape moved(Vec offset) const;
  Shape rotated(double degrees, Vec pivot) const;
  Shape mirrored(double axisX) const;
  // Bent into a bow whose ends, at the sides of `span`, hang `sag` below its middle.
  Shape arched(Box span, double sag) const;
  // As large as fits into the box, centred, in proportion.
  Shape fitted(Box box) const;

  Box bounds() const;
  bool hasHoles() const { return hasHoles_; }
  const std::vector<Segment>& segments() const { return segments_; }

 private:
  bool isOpen() const { return !segments_.empty() && segments_.back().step != Step::Close; }

  std::vector<Segment> segments_;
  bool hasHoles_ = false;
};

Shape rect(Box box);
Shape roundRect(Box box, double radius);
Shape circle(Vec center, double radius);
Shape ellipse(Box box);
Shape line(Vec from, Vec to);
Shape polygon(const std::vector<Vec>& corners);
Shape star(Vec center, double outerRadius, double innerRadius, int points);

// Reads the absolute commands M, L, H, V, C, Q and Z of SVG, and three more:
// "O x y radius" (circle), "R x y w h radius" (rounded rectangle), "A x y radius from to" (arc about a centre).
Shape path(std::string_view commands);

}  // namespace cardhall::theme
