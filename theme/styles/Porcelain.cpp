// The things of Xoc Dia: a blue-and-white bowl and its plate, seen from above at a slant, and the two-faced coins.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

// Paints a dish, a bowl and a token straight in the measures of the given box, mostly as fractions
// of it. onEllipse turns degrees into points on a slanted ring, and the near arcs and the rows of
// flowers rest on it. Later strokes cover earlier ones, so the order of the calls decides what
// lies on top.
constexpr Rgba kCobalt = rgb(0x1f4aa8);
constexpr Rgba kGlazeShade = rgb(0xaebbd0);
constexpr Rgba kOutline = rgb(0x46526b);

Vec onEllipse(Box box, double degrees) {
  // Degrees start at the right and run clockwise on the screen, as y grows downwards: 90 is the
  // point nearest to the viewer.
  const Vec unit = polar(0.5, degrees);
  return box.at(0.5 + unit.x, 0.5 + unit.y);
}

Shape blossom(Vec center, double radius) {
  Shape petals;
  // A petal of 0.4 centred at 0.6 reaches exactly the radius. The first one points straight up.
  for (int petal = 0; petal < 5; ++petal) petals += circle(center + polar(radius * 0.6, petal * 72 - 90), radius * 0.4);
  return petals;
}

// The near half of an ellipse.
Shape nearArc(Box box) {
  Shape arc;
  arc.moveTo(onEllipse(box, 0));
  // Runs from right to left by way of the bottom; drawBowl relies on the arc ending at the left.
  for (int degrees = 5; degrees <= 180; degrees += 5) arc.lineTo(onEllipse(box, degrees));
  return arc;
}

void drawDish(Canvas& canvas, Box box, const Options&) {
  const Box top = box.part(0, 0, 1, 0.96);
  canvas.fill(ellipse(box.part(0.01, 0.05, 0.98, 0.95)), kGlazeShade.darker(0.25));
  canvas.fill(ellipse(top), vertical(top, kWhite, kWhite.mixed(kGlazeShade, 0.35)));
  canvas.stroke(ellipse(top.inset(1)), kGold.dark, 1.5);
  canvas.stroke(ellipse(top.scaled(0.94)), kCobalt, 1.6);
  for (int degrees = 0; degrees < 360; degrees += 15) {
    const Vec place = onEllipse(top.scaled(0.86), degrees);
    // Flowers and dots take turns: 12 flowers, 30 degrees apart, with 12 dots between them.
    canvas.fill(degrees % 30 == 0 ? blossom(place, box.h * 0.032) : circle(place, 1), kCobalt);
  }
  const Shape well = ellipse(top.scaled(0.78));
  canvas.fill(well, radial(top, {{0, kWhite}, {1, kWhite.mixed(kGlazeShade, 0.3)}}));
  canvas.innerShadow(well, {.color = kOutline.faded(0.45), .blur = 4, .drop = 2});
  canvas.stroke(well, kCobalt.faded(0.8), 1);
}

// Upside down: the lip is the widest ring, and the foot is on top.
void drawBowl(Canvas& canvas, Box box, const Options&) {
  const Box lip = box.part(0, 0.2, 1, 0.8);
  Shape body = nearArc(lip);
  // Goes on from the left end of the near arc, over the top and back to the arc's start.
  body.curveTo(box.at(0, 0.25), box.at(0.2, 0.05), box.at(0.5, 0.05));
  body.curveTo(box.at(0.8, 0.05), box.at(1, 0.25), onEllipse(lip, 0)).close();

  canvas.fill(body, kWhite);
  canvas.clipped(body, [&] {
    canvas.stroke(nearArc(lip.moved(0, -box.h * 0.06)), kCobalt, box.h * 0.055);
    canvas.stroke(nearArc(lip.moved(0, -box.h * 0.125)), kCobalt, 1);
    const Box frieze = box.part(0.08, 0.06, 0.84, 0.62);
    for (int degrees = 0; degrees <= 180; degrees += 15) {
      const Vec place = onEllipse(frieze, degrees);
      // Flowers grow from 0.055 of the height at the sides to 0.095 at the front, which is nearest
      // to the eye.
      const double radius = box.h * (0.055 + 0.04 * std::sin(radians(degrees)));
      canvas.fill(degrees % 30 == 0 ? blossom(place, radius) : circle(place, radius * 0.2), kCobalt);
      if (degrees % 30 == 0) canvas.fill(circle(place, radius * 0.22), kWhite);
    }
    canvas.stroke(ellipse(box.part(0.24, 0.04, 0.52, 0.41)), kCobalt, 1.4);
    const Box light = Box::around(box.at(0.38, 0.3), box.w * 1.5, box.h * 1.8);
    // Laid over the ornament as well, so that the pattern darkens together with the bowl.
    canvas.fill(body, radial(light, {{0.3, kOutline.faded(0)}, {1, kOutline.faded(0.6)}}));
    canvas.fill(ellipse(box.part(0.1, 0.26, 0.16, 0.08)).rotated(-55, box.at(0.18, 0.3)), kWhite.faded(0.85));
  });
  canvas.stroke(body, kOutline, 1);
  canvas.stroke(nearArc(lip.inset(0.6)), kGold.dark, 1.6);

  const Box foot = box.part(0.31, 0, 0.38, 0.27);
  // The same ellipse as the foot's top, only lowered: what shows below that top is the side of the
  // foot.
  const Shape footSide = ellipse(foot.moved(0, box.h * 0.075));
  canvas.shadow(footSide, {.color = kOutline.faded(0.5), .blur = 3, .drop = 1});
  canvas.fill(footSide, horizontal(foot, {{0, kWhite}, {1, kGlazeShade.darker(0.15)}}));
  canvas.fill(ellipse(foot), kWhite);
  canvas.stroke(ellipse(foot), kOutline, 0.8);
  canvas.fill(ellipse(foot.scaled(0.76)), vertical(foot, kGlazeShade, kWhite));
}

// A coin's face. With one to three `reds`, that many of its quarters are red: the mark of a mixed result.
void drawToken(Canvas& canvas, Box box, const Options& options) {
  const Vec center = box.center();
  const double radius = box.shortSide() / 2;
  const double reds = options.number("reds", 4);
  canvas.fill(circle(center, radius), metal(box, kGold));
  const Shape face = circle(center, radius * 0.86);
  canvas.fill(face, shaded(box, kInk));
  if (reds > 0) {
    canvas.clipped(face, [&] {
      // Starts at the top and turns clockwise by 90 degrees per red: one fills the top right
      // quarter, three end at the left, and four close the circle. The clip cuts the wedge to the
      // face.
      canvas.fill(Shape().moveTo(center).arc(center, radius, -90, 90 * reds - 90).close(), shaded(box, kRed));
    });
  }
  // Only a mixed face gets the cross that parts its quarters; a face of one colour gets a ring and
  // a square. In a square box the cross ends at the rim, as 0.07 is half of 1 - 0.86.
  if (reds > 0 && reds < 4) {
    canvas.stroke(line(box.at(0.5, 0.07), box.at(0.5, 0.93)) + line(box.at(0.07, 0.5), box.at(0.93, 0.5)), kGold.base,
                  1);
  } else {
    canvas.stroke(circle(center, radius * 0.62), kWhite.faded(0.3), 1);
    canvas.stroke(rect(box.square().scaled(0.24)), kGold.light.faded(0.85), 1.4);
  }
  canvas.innerShadow(face, {.blur = 2, .drop = 1});
  canvas.stroke(circle(center, radius - 0.3), kGold.edge.faded(0.7), 0.6);
}

const Style kDish("dish", drawDish);
const Style kBowl("bowl", drawBowl);
const Style kToken("token", drawToken);

}  // namespace
}  // namespace cardhall::theme
