// Words and signs: plain text, titles, digits, result banners, badges, icons and emoji.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

void drawText(Canvas& canvas, Box box, const Options& options) {
  canvas.fill(fitText(options.caption(), box.inset(1), textFormat(options, {.font = "bold"})).shape,
              options.color("color", "white"));
}

Tone letteringTone(const Options& options) {
  Tone tone = options.tone("color", "gold");
  if (options.has("edge")) tone.edge = options.color("edge", "");
  return tone;
}

void drawTitle(Canvas& canvas, Box box, const Options& options) {
  const double margin = std::clamp(box.h * 0.04, 1.0, 4.0);
  canvas.shadowed({kBlack.faded(0.5), margin, margin / 2}, [&] {
    drawLettering(canvas, options.caption(), box.inset(margin), letteringTone(options), textFormat(options),
                  options.number("outline", 0.08));
  });
}

// Every glyph of one height shares its size and baseline, however narrow its picture.
void drawDigit(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = letteringTone(options);
  const double edge = box.h * 0.065;
  const TextFormat format = textFormat(options, {.size = box.h * 0.98, .squeeze = 0.1});
  const Box room = Box::around(box.at(0.5, 0.48), box.w - 2 * edge - 0.5, box.h * 2);
  const FittedText glyph = fitText(options.caption(), room, format);
  for (const double drop : {edge * 0.6, 0.0}) canvas.stroke(glyph.shape.moved({0, drop}), tone.edge, 2 * edge);
  canvas.fill(glyph.shape,
              vertical(glyph.capitals,
                       {{0, tone.light.lighter(0.4)}, {0.55, tone.base}, {1, tone.base.mixed(tone.dark, 0.55)}}));
}

// Draws a ribbon with folded, swallow-tailed ends and answers its front.
Box drawRibbonCloth(Canvas& canvas, Box box, const Tone& tone, const Tone& trim) {
  const double end = std::min(box.h * 0.55, box.w * 0.13);
  const Box front{box.x + end, box.y + 2, box.w - 2 * end, box.h * 0.8 - 2};
  const double top = box.y + box.h * 0.24;
  const double low = box.bottom() - 3;
  const double fold = front.x + end * 0.55;
  const double left = box.x + 2;
  const Shape tail =
      polygon({{left, top}, {fold, top}, {fold, low}, {left, low}, {left + end * 0.45, (top + low) / 2}});
  const Shape crease = polygon({front.at(0, 1), {fold, front.bottom()}, {fold, low}});
  const double piping = std::clamp(box.h / 36, 1.2, 3.0);

  const Shape tails = tail + tail.mirrored(box.center().x);
  canvas.fill(tails, vertical(box, tone.base, tone.dark.darker(0.2)));
  canvas.stroke(tails, trim.dark, piping * 0.7);
  canvas.fill(crease + crease.mirrored(box.center().x), tone.edge);
  canvas.shadow(rect(front), {kBlack.faded(0.5), 3, 1});
  canvas.fill(rect(front), vertical(front, {{0, tone.base.mixed(tone.light, 0.4)}, {0.4, tone.base}, {1, tone.dark}}));
  canvas.fill(rect(front), horizontal(front, {{0, tone.edge.faded(0.45)},
                                              {0.15, tone.edge.faded(0)},
                                              {0.85, tone.edge.faded(0)},
                                              {1, tone.edge.faded(0.45)}}));
  canvas.stroke(roundRect(front, 2), metal(front, trim), piping);
  return front;
}

void drawRibbon(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "red");
  const Box front = drawRibbonCloth(canvas, box, tone, options.tone("trim", "gold"));
  drawLettering(canvas, options.caption(), front.inset(front.h * 0.2, 2), options.tone("ink", "gold"),
                textFormat(options, {.size = front.h * 0.62}));
}

// Letters larger than the ribbon behind them, under a crest if there is one.
void drawBanner(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "red");
  const Tone ink = options.tone("ink", "gold");
  if (options.has("icon")) {
    drawOutlinedIcon(canvas, options.text("icon", ""), box.part(0, 0, 1, 0.44), ink);
    box = box.part(0, 0.28, 1, 0.72);
  }
  drawRibbonCloth(canvas, box.part(0, 0.28, 1, 0.7), tone, ink);
  const TextFormat format = textFormat(options, {.font = "italic", .size = box.h * 0.68});
  canvas.shadowed({kBlack.faded(0.6), 4, 2},
                  [&] { drawLettering(canvas, options.caption(), box.part(0.1, 0.01, 0.8, 0.98), ink, format, 0.1); });
}

void drawBadge(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "red");
  const Box body = box.inset(2.5);
  const double radius = body.shortSide() / 2;
  const bool isBurst = options.flag("burst");
  const Shape shape = isBurst ? star(body.center(), radius, radius * 0.84, 14) : roundRect(body, radius);
  canvas.shadow(shape, {kBlack.faded(0.6), 2, 1});
  canvas.fill(shape, shaded(body.inset(0, -body.h * 0.15), tone));
  canvas.stroke(shape, metal(body, options.tone("trim", "gold")), std::clamp(radius * 0.1, 1.2, 3.5));
  const Box face = body.inset(radius * 0.36, radius * 0.16);
  if (options.has("icon")) drawOutlinedIcon(canvas, options.text("icon", ""), face, whiteOn(tone));
  drawLettering(canvas, options.caption(), face, whiteOn(tone), textFormat(options, {.size = body.h * 0.58}), 0.06);
}

void drawIconStyle(Canvas& canvas, Box box, const Options& options) {
  if (!options.flag("flat")) return drawOutlinedIcon(canvas, options.caption(), box.inset(1), letteringTone(options));
  const Rgba color = options.color("color", "white");
  drawIcon(canvas, options.caption(), box, color, color);
}

void drawAvatar(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "blue");
  const Shape shape = roundRect(box, options.number("radius", 0));
  canvas.fill(shape,
              radial(box.scaled(1.5).moved(0, -box.h * 0.1), {{0, tone.light}, {0.6, tone.base}, {1, tone.dark}}));
  canvas.clipped(shape, [&] {
    canvas.shadowed({kBlack.faded(0.4), box.h * 0.05, box.h * 0.02},
                    [&] { drawEmoji(canvas, options.caption(), box.scaled(options.number("scale", 0.78))); });
  });
}

const Style kText("text", drawText);
const Style kTitle("title", drawTitle);
const Style kDigit("digit", drawDigit);
const Style kRibbon("ribbon", drawRibbon);
const Style kBanner("banner", drawBanner);
const Style kBadge("badge", drawBadge);
const Style kIcon("icon", drawIconStyle);
const Style kEmoji("emoji",
                   [](Canvas& canvas, Box box, const Options& options) { drawEmoji(canvas, options.caption(), box); });
const Style kAvatar("avatar", drawAvatar);

}  // namespace
}  // namespace cardhall::theme
