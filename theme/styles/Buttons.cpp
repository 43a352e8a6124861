// Things to press: buttons, round icon buttons, tabs and slider knobs.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

// Draws a glossy raised body and answers its face.
Box drawBody(Canvas& canvas, Box box, double radius, const Tone& tone, const Options& options) {
  // A box with a short side of 64 gives a unit of 1. The clamp holds it at 0.5 below 32 and at 1.4
  // from about 90 up, so rims neither vanish on small buttons nor swell on large ones.
  const double unit = std::clamp(box.shortSide() / 64, 0.5, 1.4);
  const Box outer = box.inset(3 * unit).moved(0, -unit);
  // The radius shrinks by the same amount as the outline, which keeps the nested layers evenly
  // thick round the corners.
  const auto shapeAt = [&](double inset) { return roundRect(outer.inset(inset), radius - inset); };
  canvas.shadow(shapeAt(0), {kBlack.faded(0.55), 3 * unit, 1.5 * unit});
  canvas.fill(shapeAt(0), tone.edge);

  // Tells the face where the rim ends: one unit in without trim, 3.8 units in with it.
  double inset = unit;
  if (options.text("trim", "gold") != "none") {
    // The layers are filled from the outside in. Metal shows from 0.6 to 3 units, then a dark
    // groove up to 3.8, where the face begins.
    canvas.fill(shapeAt(0.6 * unit), metal(outer, options.tone("trim", "gold")));
    canvas.fill(shapeAt(3 * unit), tone.edge.mixed(tone.dark, 0.4));
    inset = 3.8 * unit;
  }

  Box face = outer.inset(inset);
  canvas.fill(shapeAt(inset), tone.dark.mixed(tone.edge, 0.25));
  // Shortened after the darker layer was filled at full height, so 2.5 units of that layer stay
  // visible below the face as the thickness of the button.
  face.h -= 2.5 * unit;
  const Shape top = roundRect(face, radius - inset);
  canvas.fill(
      top,
      vertical(face, {{0, tone.light.mixed(tone.base, 0.2)}, {0.5, tone.base}, {1, tone.base.mixed(tone.dark, 0.6)}}));
  canvas.fill(top, radial(face.part(0.05, 0.6, 0.9, 0.9), {{0, tone.light.faded(0.45)}, {1, tone.light.faded(0)}}));
  canvas.clipped(top, [&] {
    const Box gloss = face.inset(2 * unit, 1.5 * unit);
    canvas.fill(roundRect(gloss, radius - inset - 2 * unit),
                vertical(gloss, {{0, kWhite.faded(0.42)}, {0.46, kWhite.faded(0.1)}, {0.5, kWhite.faded(0)}}));
  });
  // This is the shortened face, so a label centred on it sits on the raised part and not on the
  // whole box.
  return face;
}

Tone inkOn(const Tone& ground, const Options& options) {
  return options.has("ink") ? options.tone("ink", "") : whiteOn(ground);
}

// A caption, an icon, or the two side by side.
void drawLabel(Canvas& canvas, Box face, const Tone& ink, const Options& options) {
  const std::string caption = options.caption();
  const std::string icon = options.text("icon", "");
  const TextFormat format = textFormat(options, {.size = face.h * 0.58});
  // The side margin follows the height, but takes at most a tenth of the width on narrow faces.
  Box words = face.inset(std::min(face.h * 0.24, face.w * 0.1), 0).moved(0, face.h * 0.03);
  if (!icon.empty()) {
    const double side = face.shortSide() * 0.68;
    Box mark = Box::around(face.center(), side, side);
    if (!caption.empty()) {
      const double lead = side * 1.12;
      // The caption is measured first, so that icon and words can be centred as one group. On a
      // face of 200 by 50 the icon is 34 wide and the lead 38.08. Capitals 80 wide get a width of
      // 85, and the icon starts 61.54 left of the centre.
      const double width = std::min(words.w - lead, fitText(caption, words, format).capitals.w + face.h * 0.1);
      mark.x = face.center().x - (lead + width) / 2;
      words = {mark.x + lead, words.y, width, words.h};
    }
    drawOutlinedIcon(canvas, icon, mark, ink);
  }
  drawLettering(canvas, caption, words, ink, format, {.width = 0.075});
}

void drawButton(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "gold");
  const Box face = drawBody(canvas, box, options.number("radius", box.shortSide() * 0.3), tone, options);
  drawLabel(canvas, face, inkOn(tone, options), options);
}

void drawRoundButton(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "wine");
  // The whole short side goes in as the radius, so that it stays above half the face whatever
  // drawBody takes off for its insets.
  const Box face = drawBody(canvas, box.square(), box.shortSide(), tone, options);
  // An `ink` option wins in both cases. Without one, a chosen colour gets white ink and the
  // default wine gets gold.
  const Tone ink = options.has("color") ? inkOn(tone, options) : options.tone("ink", "gold");
  drawLabel(canvas, face.moved(0, face.h * 0.02), ink, options);
}

void drawTab(Canvas& canvas, Box box, const Options& options) {
  const bool isOn = options.flag("on");
  const Tone tone = options.tone("color", isOn ? "red" : "wine");
  const double radius = options.number("radius", 14);
  // The body runs on below the box and the clip cuts it there, so the tab has round corners at the
  // top and an open foot. With a radius of 14 it ends 29 units below the box.
  const Box body{box.x + 1, box.y + 1, box.w - 2, box.h + 2 * radius};
  canvas.clipped(rect(box), [&] {
    canvas.fill(roundRect(body, radius), isOn ? metal(box, kGold) : Paint(kGold.dark.darker(0.35)));
    canvas.fill(roundRect(body.inset(2), radius - 2),
                isOn ? shaded(box, tone) : vertical(box, tone.base, tone.dark.darker(0.2)));
  });
  const Rgba dim = rgb(0xdcb9a0);
  // An unlit tab gets the same colour for three parts of the tone, which makes its label flat.
  drawLabel(canvas, box.inset(2, box.h * 0.1), isOn ? whiteOn(tone) : Tone{dim, dim, dim, tone.edge}, options);
}

void drawKnob(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "gold");
  const Box ball = box.square().scaled(0.86);
  canvas.shadow(ellipse(ball), {kBlack.faded(0.6), box.shortSide() * 0.06, box.shortSide() * 0.02});
  // The gradient is larger than the ball and shifted up and to the left, which puts the bright
  // spot off centre.
  canvas.fill(ellipse(ball), radial(ball.scaled(1.5).moved(-ball.w * 0.12, -ball.h * 0.2),
                                    {{0, tone.light.lighter(0.3)}, {0.5, tone.base}, {1, tone.dark}}));
  canvas.stroke(ellipse(ball), tone.edge.faded(0.7), std::max(0.8, ball.w / 45));
  // The reflection ends at 0.43 of the ball's height and its gradient at 0.45, so it has almost
  // faded out at its lower rim.
  canvas.fill(ellipse(ball.part(0.22, 0.07, 0.56, 0.36)),
              vertical(ball.part(0, 0, 1, 0.45), kWhite.faded(0.7), kWhite.faded(0)));
}

const Style kButton("button", drawButton);
const Style kRoundButton("round", drawRoundButton);
const Style kTab("tab", drawTab);
const Style kKnob("knob", drawKnob);

}  // namespace
}  // namespace cardhall::theme
