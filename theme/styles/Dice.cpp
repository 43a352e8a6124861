// Dice, seen from above or as a cube that can tumble. The one and the four are red, as on Asian dice.
#include <array>

#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

// Maps a face, from -1 to 1 both ways, into the picture.
using Projection = std::function<Vec(Vec)>;

int faceValue(const Options& options) { return std::stoi(options.choice("caption", {"1", "2", "3", "4", "5", "6"})); }

void drawPips(Canvas& canvas, int value, const Tone& body, const Projection& project) {
  constexpr double kStep = 0.47;
  const double radius = value == 1 ? 0.36 : 0.19;
  // Pips come in opposite pairs; an odd value has one more in the middle.
  constexpr Vec kPairs[]{{-kStep, kStep}, {kStep, kStep}, {kStep, 0}};
  const bool isPale = body.base.r + body.base.g + body.base.b > 2.2;
  const Tone& ink = !isPale ? kIvory : value == 1 || value == 4 ? kRed : kInk;
  for (int i = 0; i < value; ++i) {
    const Vec center = i / 2 == value / 2 ? Vec{} : kPairs[i / 2] * (i % 2 ? -1 : 1);
    const Shape pip = circle(center, radius).mapped(project);
    canvas.fill(pip, vertical(pip.bounds(), ink.dark, ink.base.mixed(ink.light, 0.3)));
  }
}

void drawDie(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "ivory");
  canvas.onGrid({100, 100}, box, [&] {
    const Box top{5, 3, 90, 87};
    canvas.shadow(roundRect(top.moved(0, 6), 20), {kBlack.faded(0.5), box.shortSide() * 0.04});
    canvas.fill(roundRect({top.x, top.y, top.w, 92}, 20), tone.dark.darker(0.25));
    canvas.fill(roundRect(top, 20), shaded(top, tone));
    drawPips(canvas, faceValue(options), tone, [&](Vec point) { return top.center() + point * 44; });
  });
}

struct Vec3 {
  double x, y, z;

  Vec3 turned(double pitch, double yaw) const {
    const Vec a = polar(x, yaw) + polar(z, yaw + 90);
    const Vec b = polar(y, pitch) + polar(a.y, pitch + 90);
    return {a.x, b.x, b.y};
  }
  Vec flat() const { return {x, y}; }
};

// The three values that meet at a corner with `top`; opposite faces add up to seven.
std::array<int, 3> cornerValues(int top) {
  constexpr std::array<int, 3> kCorners[]{{1, 2, 3}, {2, 6, 3}, {3, 5, 1}, {4, 2, 1}, {5, 6, 4}, {6, 5, 3}};
  return kCorners[top - 1];
}

void drawCube(Canvas& canvas, Box box, const Options& options) {
  constexpr double kBevel = 0.2;
  const Tone tone = options.tone("color", "ivory");
  const std::array<int, 3> values = cornerValues(faceValue(options));
  const double tumble = options.number("tumble", 0);
  const auto view = [&](Vec3 axis) { return axis.turned(2 * tumble, tumble).turned(-48, 38); };
  const Vec3 axes[]{view({0, -1, 0}), view({0, 0, 1}), view({1, 0, 0})};
  const double scale = box.shortSide() / 3.3;

  // Calls `paint` for each face that looks at the viewer, with `depth` as its distance from the middle.
  const auto eachFace = [&](double depth, const auto& paint) {
    for (int i = 0; i < 3; ++i) {
      const double side = axes[i].z >= 0 ? 1 : -1;
      const Projection project = [&](Vec p) {
        return box.center() +
               (axes[i].flat() * (side * depth) + axes[(i + 1) % 3].flat() * p.x + axes[(i + 2) % 3].flat() * p.y) *
                   scale;
      };
      const double light = std::clamp(side * (-0.3 * axes[i].x - 0.6 * axes[i].y + 0.75 * axes[i].z), 0.0, 1.0);
      paint(project, side > 0 ? values[i] : 7 - values[i], light);
    }
  };
  for (const auto& [color, extra] : {std::pair(tone.edge, 1.6), std::pair(tone.dark.mixed(tone.base, 0.4), 0.0)}) {
    eachFace(1 - kBevel, [&, ink = color, margin = extra](const Projection& project, int, double) {
      const Shape core = rect(Box{-1, -1, 2, 2}.inset(kBevel)).mapped(project);
      canvas.stroke(core, ink, 2 * kBevel * scale + margin);
      canvas.fill(core, ink);
    });
  }
  eachFace(0.96, [&](const Projection& project, int value, double light) {
    canvas.fill(roundRect(Box{-1, -1, 2, 2}.inset(0.12), 0.36).mapped(project),
                tone.dark.darker(0.14).mixed(tone.light, std::min(1.0, light * 1.15)));
    drawPips(canvas, value, tone, project);
  });
}

const Style kDie("die", drawDie);
const Style kCube("cube", drawCube);

}  // namespace
}  // namespace cardhall::theme
