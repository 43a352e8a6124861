#include "theme/paint/Shape.h"

#include <cctype>
#include <charconv>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

class PathReader {
 public:
  explicit PathReader(std::string_view text) : rest_(text) {}

  bool atEnd() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" ,\n"), rest_.size()));
    return rest_.empty();
  }

  // Numbers without a letter repeat the last command; after a move they draw lines.
  char command() {
    if (std::isalpha(static_cast<unsigned char>(rest_.front()))) {
      command_ = rest_.front();
      rest_.remove_prefix(1);
    } else if (command_ == 'M') {
      command_ = 'L';
    } else if (command_ == 'Z') {
      fail("a path needs a command at '{}'", rest_);
    }
    return command_;
  }

  double number() {
    double value = 0;
    if (atEnd()) fail("a path ends where a number is needed");
    const auto result = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (result.ec != std::errc()) fail("a path needs a number at '{}'", rest_);
    rest_.remove_prefix(result.ptr - rest_.data());
    return value;
  }

  Vec point() { return {number(), number()}; }

 private:
  std::string_view rest_;
  char command_ = 'Z';
};

void readCommand(PathReader& in, Shape& shape) {
  const Vec pen = shape.segments().empty() ? Vec{} : shape.segments().back().end;
  const char command = in.command();
  switch (command) {
    case 'M': shape.moveTo(in.point()); break;
    case 'L': shape.lineTo(in.point()); break;
    case 'H': shape.lineTo({in.number(), pen.y}); break;
    case 'V': shape.lineTo({pen.x, in.number()}); break;
    case 'Z': shape.close(); break;
    case 'C': {
      const Vec points[]{in.point(), in.point(), in.point()};
      shape.curveTo(points[0], points[1], points[2]);
      break;
    }
    case 'Q': {
      const Vec control = in.point();
      const Vec end = in.point();
      shape.curveTo(pen + (control - pen) * (2.0 / 3), end + (control - end) * (2.0 / 3), end);
      break;
    }
    case 'O': {
      const Vec center = in.point();
      shape += circle(center, in.number());
      break;
    }
    case 'R': {
      const Box box{in.number(), in.number(), in.number(), in.number()};
      shape += roundRect(box, in.number());
      break;
    }
    case 'A': {
      const Vec center = in.point();
      const double values[]{in.number(), in.number(), in.number()};
      shape.arc(center, values[0], values[1], values[2]);
      break;
    }
    default: fail("unknown path command '{}'", command);
  }
}

}  // namespace

Shape& Shape::moveTo(Vec point) {
  segments_.push_back({Step::Move, point});
  return *this;
}

Shape& Shape::lineTo(Vec point) {
  segments_.push_back({isOpen() ? Step::Line : Step::Move, point});
  return *this;
}

Shape& Shape::curveTo(Vec control1, Vec control2, Vec end) {
  segments_.push_back({Step::Curve, end, control1, control2});
  return *this;
}

Shape& Shape::arc(Vec center, double radius, double fromDegrees, double toDegrees) {
  const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
  const double sweep = (toDegrees - fromDegrees) / pieces;
  const double handle = radius * 4 / 3 * std::tan(radians(sweep) / 4);
  lineTo(center + polar(radius, fromDegrees));
  for (int i = 0; i < pieces; ++i) {
    const double from = fromDegrees + sweep * i;
    const Vec end = center + polar(radius, from + sweep);
    curveTo(center + polar(radius, from) + polar(handle, from + 90), end - polar(handle, from + sweep + 90), end);
  }
  return *this;
}

Shape& Shape::close() {
  if (isOpen()) segments_.push_back({Step::Close, segments_.back().end});
  return *this;
}

Shape& Shape::operator+=(const Shape& other) {
  segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
  hasHoles_ |= other.hasHoles_;
  return *this;
}

Shape Shape::operator-(const Shape& hole) const {
  Shape result = *this + hole;
  result.hasHoles_ = true;
  return result;
}

Shape Shape::mapped(const std::function<Vec(Vec)>& map) const {
  Shape result = *this;
  for (Segment& s : result.segments_) s = {s.step, map(s.end), map(s.control1), map(s.control2)};
  return result;
}

Shape Shape::moved(Vec offset) const {
  return mapped([&](Vec point) { return point + offset; });
}

Shape Shape::rotated(double degrees, Vec pivot) const {
  const Vec across = polar(1, degrees);
  const Vec down = polar(1, degrees + 90);
  return mapped([&](Vec point) { return pivot + across * (point.x - pivot.x) + down * (point.y - pivot.y); });
}

Shape Shape::mirrored(double axisX) const {
  return mapped([&](Vec point) { return Vec{2 * axisX - point.x, point.y}; });
}

Shape Shape::arched(Box span, double sag) const {
  const auto across = [&](Vec point) { return (point.x - span.center().x) * 2 / span.w; };
  const auto bend = [&](Vec point) { return point + Vec{0, sag * across(point) * across(point)}; };
  // A control point follows the bow's tangent at the end that it belongs to.
  const auto bendControl = [&](Vec control, Vec end) {
    return control + Vec{0, sag * across(end) * (2 * across(control) - across(end))};
  };

  Shape result;
  result.hasHoles_ = hasHoles_;
  Vec start;
  Vec pen;
  for (Segment s : segments_) {
    if (s.step == Step::Move) {
      result.moveTo(bend(pen = start = s.end));
      continue;
    }
    if (s.step == Step::Close) s.end = start;
    if (s.step != Step::Curve) {
      s.control1 = pen + (s.end - pen) * (1.0 / 3);
      s.control2 = pen + (s.end - pen) * (2.0 / 3);
    }
    result.curveTo(bendControl(s.control1, pen), bendControl(s.control2, s.end), bend(s.end));
    if (s.step == Step::Close) result.close();
    pen = s.end;
  }
  return result;
}

Shape Shape::fitted(Box box) const {
  const Box own = bounds();
  const double scale = std::min(box.w / own.w, box.h / own.h);
  return mapped([&](Vec point) { return box.center() + (point - own.center()) * scale; });
}

Box Shape::bounds() const {
  if (segments_.empty()) return {};
  Vec pen = segments_.front().end;
  Vec low = pen;
  Vec high = pen;
  const auto include = [&](Vec point) {
    low = {std::min(low.x, point.x), std::min(low.y, point.y)};
    high = {std::max(high.x, point.x), std::max(high.y, point.y)};
  };
  for (const Segment& s : segments_) {
    for (double t = 0.125; s.step == Step::Curve && t < 1; t += 0.125) {
      const double u = 1 - t;
      include(pen * (u * u * u) + s.control1 * (3 * u * u * t) + s.control2 * (3 * u * t * t) + s.end * (t * t * t));
    }
    include(pen = s.end);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

Shape rect(Box box) { return polygon({box.at(0, 0), box.at(1, 0), box.at(1, 1), box.at(0, 1)}); }

Shape roundRect(Box box, double radius) {
  radius = std::max(0.0, std::min(radius, box.shortSide() / 2));
  const Box centers = box.inset(radius);
  return Shape()
      .arc(centers.at(0, 0), radius, 180, 270)
      .arc(centers.at(1, 0), radius, 270, 360)
      .arc(centers.at(1, 1), radius, 0, 90)
      .arc(centers.at(0, 1), radius, 90, 180)
      .close();
}

Shape circle(Vec center, double radius) { return Shape().arc(center, radius, 0, 360).close(); }

Shape ellipse(Box box) {
  return circle({0.5, 0.5}, 0.5).mapped([&](Vec point) { return box.at(point.x, point.y); });
}

Shape line(Vec from, Vec to) { return Shape().moveTo(from).lineTo(to); }

Shape polygon(const std::vector<Vec>& corners) {
  Shape shape;
  for (const Vec corner : corners) shape.lineTo(corner);
  return shape.close();
}

Shape star(Vec center, double outerRadius, double innerRadius, int points) {
  Shape shape;
  for (int i = 0; i < 2 * points; ++i) {
    shape.lineTo(center + polar(i % 2 ? innerRadius : outerRadius, i * 180.0 / points - 90));
  }
  return shape.close();
}

Shape path(std::string_view commands) {
  Shape shape;
  for (PathReader in(commands); !in.atEnd();) readCommand(in, shape);
  return shape;
}

}  // namespace cardhall::theme
