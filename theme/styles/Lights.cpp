// Light: glows, rays, sparkles, rings and the spinner.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

Paint falloff(Box box, Rgba color) {
  // The stops drop steeply at first and then slowly, like a fading light. The last one is fully
  // clear, so no edge shows where the gradient ends.
  return radial(box, {{0, color.lighter(0.6)},
                      {0.25, color.faded(0.7)},
                      {0.5, color.faded(0.3)},
                      {0.75, color.faded(0.08)},
                      {1, color.faded(0)}});
}

void drawGlow(Canvas& canvas, Box box, const Options& options) {
  canvas.fill(rect(box), falloff(box, options.color("color", "gold")));
}

void drawRays(Canvas& canvas, Box box, const Options& options) {
  const Rgba color = options.color("color", "gold");
  const int count = static_cast<int>(options.number("count", 16));
  const Box disc = box.square();
  Shape rays;
  for (int i = 0; i < count; ++i) {
    // Broad and narrow rays take turns. With 16 rays the centres are 22.5 degrees apart and the
    // half-widths 6.56 and 3.44, which leaves gaps of 12.5. An odd count puts two broad rays side
    // by side where the circle closes.
    const double spread = (i % 2 ? 55.0 : 105.0) / count;
    const double angle = 360.0 * i / count;
    rays.moveTo(disc.center()).arc(disc.center(), disc.w / 2, angle - spread, angle + spread).close();
  }
  canvas.fill(rays,
              radial(disc, {{0, color.lighter(0.7)}, {0.5, color.lighter(0.25).faded(0.65)}, {1, color.faded(0)}}));
  // Drawn last, so that the halo softens the point where the rays meet. It also appears when the
  // count is zero.
  canvas.fill(rect(disc), falloff(disc.scaled(0.85), color));
}

void drawSparkle(Canvas& canvas, Box box, const Options& options) {
  const Rgba color = options.color("color", "gold.light");
  // The flare is written in a unit square, with control points close to the middle that pull its
  // sides in to thin arms. box.at then stretches it to the box.
  const Shape flare = path("M.5 0Q.53 .47 1 .5Q.53 .53 .5 1Q.47 .53 0 .5Q.47 .47 .5 0Z");
  canvas.fill(rect(box), falloff(box.scaled(0.75), color));
  canvas.fill(flare.mapped([&](Vec point) { return box.at(point.x, point.y); }),
              radial(box, {{0.2, kWhite}, {1, color}}));
}

void drawRing(Canvas& canvas, Box box, const Options& options) {
  const double width = options.number("border", box.shortSide() * 0.08);
  // The stroke is centred on its path, so half the width is taken off first. A box of 100 gets a
  // ring 8 wide and an inset of 4.5.
  canvas.stroke(ellipse(box.inset(width / 2 + 0.5)), shaded(box.inset(0, -box.h * 0.2), options.tone("color", "gold")),
                width);
}

void drawNeon(Canvas& canvas, Box box, const Options& options) {
  const Rgba color = options.color("color", "gold");
  const double reach = options.number("blur", 8);
  const double width = options.number("border", 3);
  const Box body = box.inset(reach + width / 2);
  const double radius = options.number("radius", 12);
  // The glow is cast by a hollow band, twice as wide as the border, so it spreads inwards as well
  // as outwards and leaves the middle open.
  const Shape band = roundRect(body.inset(-width), radius + width) - roundRect(body.inset(width), radius - width);
  canvas.shadow(band, {color, reach});
  canvas.stroke(roundRect(body, radius), color, width);
  // A thinner, paler line on top gives the tube its bright core.
  canvas.stroke(roundRect(body, radius), color.lighter(0.7), width * 0.45);
}

void drawSpinner(Canvas& canvas, Box box, const Options& options) {
  constexpr int kDots = 12;
  const Tone tone = options.tone("color", "gold");
  const double radius = box.shortSide() / 2;
  // Counting from 1 keeps the faintest dot visible, at an opacity of about 0.22. The last dot is
  // opaque and largest, and reaches 0.98 of the radius, just inside the box.
  for (int i = 1; i <= kDots; ++i) {
    const double age = static_cast<double>(i) / kDots;
    canvas.fill(circle(box.center() + polar(radius * 0.84, 360 * age - 90), radius * (0.06 + 0.08 * age)),
                tone.base.mixed(tone.light, age * age).faded(0.15 + 0.85 * age));
  }
}

const Style kGlow("glow", drawGlow);
const Style kRays("rays", drawRays);
const Style kSparkle("sparkle", drawSparkle);
const Style kRing("ring", drawRing);
const Style kNeon("neon", drawNeon);
const Style kSpinner("spinner", drawSpinner);

}  // namespace
}  // namespace cardhall::theme
