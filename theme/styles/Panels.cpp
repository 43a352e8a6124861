// Surfaces that other things stand on. Their ornament stays near the edges, so they stretch as 9-patches.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

// Paints panels, frames, fields, plates, bars and bubbles, with colours and sizes from the options
// and a default for each. drawTrim gives the panel and the frame their border, drawFlat paints
// both plate and pill, and fadingAtEnds colours dividers and strips. drawPanel works from the back
// forwards: shadow, ground, inner shadow, header, trim and then lettering. The constants at the
// end tie the painters to the names of styles.
void drawTrim(Canvas& canvas, Box box, double radius, double width, const Tone& tone) {
  // Half the width inwards, so that the whole stroke stays inside the box; the radius shrinks by
  // the same amount to keep the corners parallel.
  const Shape middle = roundRect(box.inset(width / 2), radius - width / 2);
  canvas.stroke(middle, tone.edge, width);
  // Narrower by 1.4, so that 0.7 units of the edge tone show on either side: a width of 6 gets 4.6
  // of metal.
  canvas.stroke(middle, metal(box, tone), std::max(1.0, width - 1.4));
  if (width >= 4) canvas.stroke(roundRect(box.inset(1.3), radius - 1.3), tone.light.faded(0.55), 0.9);
}

void drawCornerStuds(Canvas& canvas, Box box, const Tone& tone) {
  for (const Vec corner : {box.at(0, 0), box.at(1, 0), box.at(0, 1), box.at(1, 1)}) {
    canvas.fill(star(corner, 6, 2.2, 4), tone.base.faded(0.7));
  }
}

// The shadow reaches 10 units below the band and the band's corners are square, so the caller
// clips to the panel's shape.
void drawHeader(Canvas& canvas, Box band, const Tone& tone, const Tone& trim) {
  canvas.fill(rect(band), vertical(band, tone.light, tone.base));
  canvas.fill(rect({band.x, band.bottom(), band.w, 10}),
              vertical({band.x, band.bottom(), band.w, 10}, kBlack.faded(0.4), kBlack.faded(0)));
  canvas.fill(rect({band.x, band.bottom() - 2, band.w, 2}),
              horizontal(band, {{0, trim.dark}, {0.5, trim.light}, {1, trim.dark}}));
}

void drawPanel(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "wine");
  const Tone trim = options.tone("trim", "gold");
  const bool isLarge = box.shortSide() >= 200;
  const double radius = options.number("radius", isLarge ? 24 : 14);
  const double border = options.number("border", isLarge ? 6 : 3.5);
  const double header = options.number("header", options.has("caption") ? 72 : 0);
  const double margin = isLarge ? 6 : 2;
  // The margin leaves room inside the box for the shadow, whose blur and drop are derived from it.
  const Box body = box.inset(margin);
  const Shape shape = roundRect(body.inset(0.5), radius);

  canvas.shadow(shape, {kBlack.faded(0.6), margin, margin / 4});
  canvas.fill(shape, vertical(body, tone.base, tone.dark));
  canvas.fill(shape, radial(body.part(-0.1, -0.5, 1.2, 1.4), {{0, tone.light.faded(0.5)}, {1, tone.light.faded(0)}}));
  canvas.innerShadow(shape, {tone.edge.faded(0.85), isLarge ? 26.0 : 9.0});
  if (header > 0) canvas.clipped(shape, [&] { drawHeader(canvas, {body.x, body.y, body.w, header}, tone, trim); });
  // A header would cut through the inner line and the studs, and a small panel has little room for
  // them.
  if (isLarge && header == 0) {
    canvas.stroke(roundRect(body.inset(border + 6), radius - border - 5), trim.base.faded(0.28), 1);
    // The inset grows with the radius, so the studs move inwards with rounder corners: border 6
    // and radius 24 put them 24.4 units in.
    drawCornerStuds(canvas, body.inset(border + 10 + radius * 0.35), trim);
  }
  // Comes after the header, so that the border lies over the band's outer edges.
  drawTrim(canvas, body, radius, border, trim);
  // With a header of 72 and a border of 6 the lettering gets 62 units, from 6 to 68, and stays
  // clear of the line that starts at 70.
  drawLettering(canvas, options.caption(), {body.x + 60, body.y + border, body.w - 120, header - border - 4}, kGold,
                textFormat(options, {.size = header * 0.52}));
}

void drawFrame(Canvas& canvas, Box box, const Options& options) {
  drawTrim(canvas, box.inset(0.5), options.number("radius", 14), options.number("border", 5),
           options.tone("color", "gold"));
}

void drawField(Canvas& canvas, Box box, const Options& options) {
  const Rgba color = options.color("color", "wine.edge");
  const Shape shape = roundRect(box.inset(1.5), options.number("radius", 12));
  const Tone trim = options.tone("trim", "gold");
  canvas.fill(shape, vertical(box, color, color.mixed(kWine.light, 0.1)));
  canvas.innerShadow(shape, {kBlack.faded(0.45), 5, 2});
  canvas.stroke(shape, vertical(box, trim.dark.darker(0.25), trim.base.mixed(trim.dark, 0.4)), 1.6);
  if (options.has("icon")) {
    const Box mark = Box::around({box.x + box.h * 0.55, box.center().y}, box.h * 0.46, box.h * 0.46);
    drawIcon(canvas, options.text("icon", ""), mark, trim.base, trim.dark);
  }
}

void drawFlat(Canvas& canvas, Box box, const Options& options, double radius, const std::string& line) {
  const Rgba color = options.color("color", "black/0.55");
  // The word none is no colour, so it is caught before a colour is asked for. Without a line the
  // border is 0 and the ground fills the whole box.
  const bool hasLine = options.text("line", line) != "none";
  const double border = hasLine ? options.number("border", 1.5) : 0;
  const Shape shape = roundRect(box.inset(border / 2), options.number("radius", radius));
  canvas.fill(shape, vertical(box, color, options.has("to") ? options.color("to", "") : color));
  if (hasLine) canvas.stroke(shape, options.color("line", line), border);
  const TextFormat format = textFormat(options, {.font = "bold", .size = box.h * 0.56});
  // The side margin is 0.3 of the height but at most 0.12 of the width, so that narrow plates keep
  // room for the text: 60 by 40 gives 7.2 instead of 12.
  canvas.fill(fitText(options.caption(), box.inset(std::min(box.h * 0.3, box.w * 0.12), 2), format).shape,
              options.color("ink", "white"));
}

void drawPlate(Canvas& canvas, Box box, const Options& options) { drawFlat(canvas, box, options, 10, "none"); }

void drawPill(Canvas& canvas, Box box, const Options& options) { drawFlat(canvas, box, options, box.h, "gold/0.75"); }

Paint fadingAtEnds(Box box, Rgba color) {
  // The ends use the same colour at no opacity, so only the opacity changes along the way. The
  // fade follows the longer side, and a square counts as wide.
  const std::vector<Stop> stops{{0, color.faded(0)}, {0.25, color}, {0.75, color}, {1, color.faded(0)}};
  return box.w >= box.h ? horizontal(box, stops) : vertical(box, stops);
}

void drawDivider(Canvas& canvas, Box box, const Options& options) {
  canvas.fill(rect(box), fadingAtEnds(box, options.color("color", "gold/0.6")));
}

void drawStrip(Canvas& canvas, Box box, const Options& options) {
  canvas.fill(rect(box), fadingAtEnds(box, options.color("color", "black/0.65")));
  const Paint line = fadingAtEnds(box, options.color("line", "gold"));
  canvas.fill(rect({box.x, box.y, box.w, 1.5}) + rect({box.x, box.bottom() - 1.5, box.w, 1.5}), line);
  drawLettering(canvas, options.caption(), box.inset(box.w * 0.12, 3), options.tone("ink", "gold"),
                textFormat(options, {.size = box.h * 0.56}));
}

void drawBar(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "wine");
  // The last 6 units belong to the shadow: a box 60 high holds 54 of bar, with the gold line from
  // 51 to 54.
  const Box body{box.x, box.y, box.w, box.h - 6};
  const Box below{box.x, body.bottom(), box.w, 6};
  canvas.fill(rect(body), vertical(body, tone.edge.mixed(tone.dark, 0.6), tone.dark.mixed(tone.base, 0.6)));
  canvas.fill(rect(below), vertical(below, kBlack.faded(0.5), kBlack.faded(0)));
  canvas.fill(
      rect({body.x, body.bottom() - 3, body.w, 3}),
      horizontal(body, {{0, kGold.dark}, {0.3, kGold.base}, {0.5, kGold.light}, {0.7, kGold.base}, {1, kGold.dark}}));
}

void drawGauge(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "gold");
  const double radius = options.number("radius", box.h);
  canvas.fill(roundRect(box, radius), shaded(box, tone));
  // A gloss on the upper part: at a height of 20 and the default radius it starts 5 units in and
  // runs from 2.4 to 7.6 down.
  canvas.fill(roundRect(box.inset(std::min(radius, box.h) * 0.25, 0).part(0, 0.12, 1, 0.26), radius),
              kWhite.faded(0.35));
}

void drawBubble(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "ivory");
  const double tail = options.number("tail", 12);
  // Two units stay free all round for the line, and the tail's length is taken from the height, so
  // that its tip ends 2 units above the bottom of the box.
  const Box body{box.x + 2, box.y + 2, box.w - 4, box.h - 4 - tail};
  const Vec root = body.at(options.number("at", 0.25), 1);
  Shape shape = roundRect(body, options.number("radius", 14));
  // The tail starts 1 unit inside the body, so that no gap shows between them.
  if (tail > 0) shape += polygon({root + Vec{-tail * 0.7, -1}, root + Vec{tail * 0.7, -1}, root + Vec{0, tail}});
  // The line goes first, as the fill then hides its inner half and with it any stretch between
  // body and tail.
  canvas.stroke(shape, options.color("line", "gold.dark"), 3);
  canvas.fill(shape, vertical(body, tone.light, tone.base));
}

void drawPath(Canvas& canvas, Box box, const Options& options) {
  // The caption holds path data here. The shape is moved to the box's corner but not scaled to its
  // size.
  const Shape shape = path(options.caption()).moved(box.at(0, 0));
  if (options.text("color", "gold") != "none") {
    const Rgba color = options.color("color", "gold");
    canvas.fill(shape, vertical(shape.bounds(), color, options.has("to") ? options.color("to", "") : color));
  }
  if (options.has("line")) canvas.stroke(shape, options.color("line", ""), options.number("border", 2));
}

const Style kPanel("panel", drawPanel);
const Style kFrame("frame", drawFrame);
const Style kField("field", drawField);
const Style kPlate("plate", drawPlate);
const Style kPill("pill", drawPill);
const Style kDivider("divider", drawDivider);
const Style kStrip("strip", drawStrip);
const Style kBar("bar", drawBar);
const Style kGauge("gauge", drawGauge);
const Style kBubble("bubble", drawBubble);
const Style kPath("path", drawPath);
const Style kBlank("blank", [](Canvas&, Box, const Options&) {});

}  // namespace
}  // namespace cardhall::theme
