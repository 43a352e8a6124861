// What fills the screen behind everything else: the lobby's hall and the card table.
#include <random>

#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

// A diagonal trellis with a suit in each opening.
void drawDamask(Canvas& canvas, Box box, double cell, const Paint& paint) {
  const char* const suits[]{"spade", "heart", "club", "diamond"};
  const int columns = static_cast<int>(box.w / cell / 2) + 1;
  const int rows = static_cast<int>(box.h / cell) + 1;
  for (int row = -rows; row <= rows; ++row) {
    Shape trellis;
    Shape emblems;
    for (int column = -columns; column <= columns; ++column) {
      const Vec center = box.center() + Vec{(column + (row & 1) * 0.5) * cell, row * cell * 0.62};
      trellis += line(center + Vec{-cell / 2, 0}, center + Vec{0, cell * 0.62}).lineTo(center + Vec{cell / 2, 0});
      emblems +=
          suitShape(suits[(row & 1) + 2 * ((column + (row >> 1)) & 1)], Box::around(center, cell * 0.3, cell * 0.3));
    }
    canvas.stroke(trellis, paint, 1.5);
    canvas.fill(emblems, paint);
  }
}

void drawVignette(Canvas& canvas, Box box, Box lit, Rgba shade) {
  canvas.fill(rect(box),
              radial(lit, {{0.3, shade.faded(0)}, {0.55, shade.faded(0.22)}, {0.78, shade.faded(0.6)}, {1, shade}}));
}

void drawBokeh(Canvas& canvas, Box box) {
  std::mt19937 random(7);
  const auto next = [&] { return static_cast<double>(random()) / std::mt19937::max(); };
  for (int i = 0; i < 90; ++i) {
    const Vec center = box.at(next(), 1 - std::pow(next(), 1.8));
    const bool isNear = i % 3 == 0;
    const double size = isNear ? 26 + 50 * next() : 4 + 8 * next();
    const Rgba light =
        kGold.base.mixed(kRed.light, next() * 0.6).faded(isNear ? 0.03 + 0.06 * next() : 0.2 + 0.4 * next());
    const Box spot = Box::around(center, size, size);
    canvas.fill(ellipse(spot), radial(spot, {{isNear ? 0.8 : 0.1, light}, {1, light.faded(0)}}));
  }
}

// The light is aimed at the bottom 16:9 of the box, which is all that a wide screen shows of it.
void drawHall(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "wine");
  const double height = std::min(box.h, box.w * 9 / 16);
  const Box stage{box.x, box.bottom() - height, box.w, height};
  const Box lit = Box::around(stage.at(0.5, 0.42), box.w * 1.45, box.h * 1.45);
  canvas.fill(rect(box), radial(lit, {{0, tone.light}, {0.4, tone.base.mixed(tone.light, 0.25)}, {1, tone.dark}}));
  drawDamask(canvas, box, 104, tone.edge.faded(0.13));

  const Vec lamp = box.at(0.5, -0.3);
  Shape beams;
  for (int angle = 54; angle <= 126; angle += 12)
    beams.moveTo(lamp).arc(lamp, box.h * 2, angle - 2.2, angle + 2.2).close();
  canvas.shadow(beams, {tone.light.mixed(kRed.light, 0.7).faded(0.09), 30});
  drawVignette(canvas, box, lit, tone.edge.faded(0.9));
  drawBokeh(canvas, stage);
  canvas.grain(1);
}

void drawCloth(Canvas& canvas, const Shape& shape, const Tone& tone) {
  const Box box = shape.bounds();
  canvas.fill(shape,
              radial(box.scaled(1.25), {{0, tone.light.mixed(tone.base, 0.15)}, {0.5, tone.base}, {1, tone.dark}}));
  canvas.clipped(shape, [&] { drawDamask(canvas, box, 64, tone.edge.faded(0.045)); });
}

void drawRail(Canvas& canvas, Box outer, double radius, double width) {
  const auto loop = [&](double inset) { return roundRect(outer.inset(inset), radius - inset); };
  canvas.fill(roundRect(outer.moved(0, width * 0.3), radius), kWood.edge.mixed(kWood.dark, 0.4));
  canvas.fill(loop(0), kWood.edge);
  // Loops that are lightest in the middle round the rail off; their uneven shades are its grain.
  std::mt19937 random(3);
  for (double inset = 1; inset < width; inset += 1) {
    const double bulge = std::sin(std::numbers::pi * std::pow(inset / width, 0.9));
    const double streak = static_cast<double>(random() % 100) / 100;
    const Rgba wood = kWood.dark.mixed(kWood.light, 0.72 * bulge * bulge + 0.13 * streak).darker(0.3 * (1 - bulge));
    canvas.stroke(loop(inset),
                  linear(outer.at(0.35, 0), outer.at(0.65, 1),
                         {{0, wood.lighter(0.04)}, {0.5, wood.darker(0.2)}, {1, wood.darker(0.08)}}),
                  1.6);
  }
  const Rgba shine = rgb(0xffe2bd);
  canvas.stroke(loop(width * 0.36),
                horizontal(outer, {{0.02, shine.faded(0.04)},
                                   {0.2, shine.faded(0.3)},
                                   {0.5, shine.faded(0.08)},
                                   {0.8, shine.faded(0.24)},
                                   {0.98, shine.faded(0.04)}}),
                2.5);
}

void drawTable(Canvas& canvas, Box box, const Options& options) {
  const Tone felt = options.tone("color", "felt");
  const double rail = options.number("rail", 34);
  const double radius = std::min(options.number("radius", box.h), box.shortSide() / 2);
  const auto loop = [&](double inset) { return roundRect(box.inset(inset), radius - inset); };
  drawRail(canvas, box, radius, rail);
  drawCloth(canvas, loop(rail), felt);
  canvas.innerShadow(loop(rail), {felt.edge.faded(0.9), rail * 0.9, rail * 0.15});
  canvas.stroke(loop(rail), kGold.edge, 5.5);
  canvas.stroke(loop(rail), metal(box, kGold), 3);
  canvas.stroke(loop(rail * 2.5), kGold.light.faded(0.17), 2);
  canvas.stroke(loop(rail * 2.5 + 6), kGold.light.faded(0.08), 1);
  canvas.grain(3);
}

void drawFloor(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "wine");
  canvas.fill(rect(box), tone.base.mixed(tone.dark, 0.25));
  drawDamask(canvas, box, 72, tone.edge.faded(0.22));
  drawVignette(canvas, box, box.scaled(1.5), tone.edge);
}

void drawFelt(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "felt");
  const Shape shape = roundRect(box, options.number("radius", 0));
  drawCloth(canvas, shape, tone);
  canvas.grain(3);
}

const Style kHall("hall", drawHall);
const Style kFloor("floor", drawFloor);
const Style kTable("table", drawTable);
const Style kFeltCloth("felt", drawFelt);

}  // namespace
}  // namespace cardhall::theme
