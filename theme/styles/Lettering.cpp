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
  // An `edge` option replaces the outline colour and leaves the rest of the tone as it was.
  if (options.has("edge")) tone.edge = options.color("edge", "");
  return tone;
}

void drawTitle(Canvas& canvas, Box box, const Options& options) {
  Outline outline{.width = options.number("outline", 0.08)};
  if (options.has("rim")) outline.rim = options.tone("rim", "");
  // One number sets both the shadow and the room kept for it. A box 50 high gets 2; below 25 it
  // stays at 1 and above 100 at 4.
  const double margin = std::clamp(box.h * 0.04, 1.0, 4.0);
  canvas.shadowed({kBlack.faded(0.5), margin, margin / 2}, [&] {
    drawLettering(canvas, options.caption(), box.inset(margin), letteringTone(options), textFormat(options), outline);
  });
}

// Every glyph of one height shares its size and baseline, however narrow its picture.
void drawDigit(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = letteringTone(options);
  const double edge = box.h * 0.065;
  const TextFormat format = textFormat(options, {.size = box.h * 0.98, .squeeze = 0.1});
  // The room is twice as high as the box, so that its height gives no reason to shrink a glyph.
  // The width leaves space for the outline, which sticks out by `edge` on both sides. A box of 24
  // by 40 has an edge of 2.6 and 18.3 units for the glyph.
  const Box room = Box::around(box.at(0.5, 0.48), box.w - 2 * edge - 0.5, box.h * 2);
  const FittedText glyph = fitText(options.caption(), room, format);
  // The lowered copy is drawn first, so the outline comes out heavier at the bottom.
  for (const double drop : {edge * 0.6, 0.0}) canvas.stroke(glyph.shape.moved({0, drop}), tone.edge, 2 * edge);
  canvas.fill(glyph.shape,
              vertical(glyph.capitals,
                       {{0, tone.light.lighter(0.4)}, {0.55, tone.base}, {1, tone.base.mixed(tone.dark, 0.55)}}));
}

// A ribbon with folded, swallow-tailed ends, bent into a bow.
class Ribbon {
 public:
  // The sag is taken off the height in advance, since bending needs that space. A box of 400 by
  // 100 with a sag of 17 leaves a flat ribbon of 396 by 78.
  Ribbon(Box box, double sag) : box_{box.x + 2, box.y + 2, box.w - 4, box.h - 5 - sag}, sag_(sag) {}

  void draw(Canvas& canvas, const Tone& tone, const Tone& trim) const {
    const Box face = front();
    // The tails start lower than the front and end lower too, as the front takes the upper 80
    // percent of the height. That makes them look set behind it.
    const double top = box_.y + box_.h * 0.22;
    const double low = box_.bottom();
    // The tails reach past the front's edge, so that the cloth drawn later hides where they end.
    const double fold = face.x + endWidth() * 0.55;
    const Vec notch{box_.x + endWidth() * 0.45, (top + low) / 2};
    const Shape tails = atBothEnds(polygon({{box_.x, top}, {fold, top}, {fold, low}, {box_.x, low}, notch}));
    const double piping = std::clamp(box_.h / 32, 1.2, 3.5);
    canvas.fill(tails, vertical(tails.bounds(), tone.base, tone.dark.darker(0.2)));
    canvas.stroke(tails, trim.dark, piping * 0.7);
    // The small triangle is the turned-back cloth between front and tail. It has to come after the
    // tails and before the front.
    canvas.fill(atBothEnds(polygon({face.at(0, 1), {fold, face.bottom()}, {fold, low}})), tone.edge);

    // The cloth is bent by the same box and sag as the shapes from atBothEnds, or the parts would
    // come apart.
    const Shape cloth = roundRect(face, 2).arched(box_, sag_);
    const Rgba shade = tone.edge.faded(0.5);
    canvas.shadow(cloth, {kBlack.faded(0.5), 3, 1});
    canvas.fill(cloth, vertical(face, {{0, tone.base.mixed(tone.light, 0.4)}, {0.4, tone.base}, {1, tone.dark}}));
    canvas.fill(cloth, horizontal(face, {{0, shade}, {0.18, shade.faded(0)}, {0.82, shade.faded(0)}, {1, shade}}));
    canvas.stroke(cloth, metal(cloth.bounds(), trim), piping);
  }

  // `overhang` is the share of the front's height by which accents may rise above it and fall below it.
  void write(Canvas& canvas, const std::string& text, const Tone& ink, TextFormat format, double overhang) const {
    // The negative inset makes the room higher than the front. With a front 80 high and an
    // overhang of 0.22 it gains 17.6 units above and below.
    Box room = front().inset(front().h * 0.14, -front().h * overhang);
    // The bend of a curve falls with the square of the width taken from it. Words over 0.7 of the
    // ribbon need 0.49 of its sag, so 17 becomes about 8.3.
    format.arch = sag_ * std::pow(room.w / box_.w, 2);
    // The height grows by the bend, so that curved words need not be smaller than straight ones.
    room.h += format.arch;
    drawLettering(canvas, text, room, ink, format);
  }

  Box front() const { return box_.inset(endWidth(), 0).part(0, 0, 1, 0.8); }

 private:
  // The height decides for long ribbons and the width for short ones, which keeps the ends from
  // eating up the front. At 396 by 78 the height wins with 42.9 against 43.56.
  double endWidth() const { return std::min(box_.h * 0.55, box_.w * 0.11); }
  Shape atBothEnds(const Shape& left) const { return (left + left.mirrored(box_.center().x)).arched(box_, sag_); }

  Box box_;
  double sag_;
};

void drawRibbon(Canvas& canvas, Box box, const Options& options) {
  const Ribbon ribbon(box, options.number("arch", 0));
  ribbon.draw(canvas, options.tone("color", "red"), options.tone("trim", "gold"));
  const TextFormat format = textFormat(options, {.size = ribbon.front().h * 0.62});
  ribbon.write(canvas, options.caption(), options.tone("ink", "gold"), format, 0);
}

// A bowed ribbon filled with big letters, under a crest if there is one.
void drawBanner(Canvas& canvas, Box box, const Options& options) {
  const Tone ink = options.tone("ink", "gold");
  const bool hasCrest = options.has("icon");
  // The crest takes the top 0.41 and the cloth starts at 0.36. The cloth is drawn later and covers
  // the crest's foot.
  const Box cloth = hasCrest ? box.part(0, 0.36, 1, 0.64) : box.part(0, 0.13, 1, 0.87);
  if (hasCrest) {
    const Box crest = box.part(0, 0, 1, 0.41).square();
    for (const double side : {-1.0, 1.0}) {
      // The side stars are half the crest's size and begin 0.55 of its width from the middle, just
      // outside it.
      drawOutlinedIcon(canvas, "star", crest.scaled(0.5).moved(side * crest.w * 0.8, crest.h * 0.17), ink);
    }
    drawOutlinedIcon(canvas, options.text("icon", ""), crest, ink);
  }
  const Ribbon ribbon(cloth, options.number("arch", cloth.h * 0.17));
  ribbon.draw(canvas, options.tone("color", "red"), ink);
  const TextFormat format = textFormat(options, {.size = ribbon.front().h * 0.84});
  // Banner letters are large, so their accents may overhang the cloth. One shadow is cast for the
  // whole lettering.
  canvas.shadowed({kBlack.faded(0.45), 3, 1}, [&] { ribbon.write(canvas, options.caption(), ink, format, 0.22); });
}

void drawBadge(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "red");
  const Box body = box.inset(2.5);
  // Half the short side rounds the ends fully, so a wide badge becomes a pill and a square one a
  // disc.
  const double radius = body.shortSide() / 2;
  const bool isBurst = options.flag("burst");
  const Shape shape = isBurst ? star(body.center(), radius, radius * 0.84, 14) : roundRect(body, radius);
  canvas.shadow(shape, {kBlack.faded(0.6), 2, 1});
  // The shading spans more than the body, so its extreme tones fall outside and the badge looks
  // flatter.
  canvas.fill(shape, shaded(body.inset(0, -body.h * 0.15), tone));
  canvas.stroke(shape, metal(body, options.tone("trim", "gold")), std::clamp(radius * 0.1, 1.2, 3.5));
  const Box face = body.inset(radius * 0.36, radius * 0.16);
  if (options.has("icon")) drawOutlinedIcon(canvas, options.text("icon", ""), face, whiteOn(tone));
  drawLettering(canvas, options.caption(), face, whiteOn(tone), textFormat(options, {.size = body.h * 0.58}),
                {.width = 0.06});
}

void drawIconStyle(Canvas& canvas, Box box, const Options& options) {
  // The raised icon is inset by one unit, while the flat one fills the box and gets the same
  // colour twice.
  if (!options.flag("flat")) return drawOutlinedIcon(canvas, options.caption(), box.inset(1), letteringTone(options));
  const Rgba color = options.color("color", "white");
  drawIcon(canvas, options.caption(), box, color, color);
}

void drawAvatar(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "blue");
  const Shape shape = roundRect(box, options.number("radius", 0));
  canvas.fill(shape,
              radial(box.scaled(1.5).moved(0, -box.h * 0.1), {{0, tone.light}, {0.6, tone.base}, {1, tone.dark}}));
  // The clip keeps the emoji and its shadow inside the rounded outline, even with a `scale` above
  // 1.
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
