// The narrow cards of Chan: a numeral above its suit, written in the old characters, on a long ivory strip.
#include "theme/paint/Style.h"

namespace cardhall::theme {
namespace {

constexpr Vec kGrid{64, 240};
constexpr Box kStrip{1.5, 1.5, 61, 237};
constexpr double kCorner = 6;
constexpr Tone kRedInk{rgb(0xe0352f), rgb(0xc0141c), rgb(0x8c0c14), rgb(0x47050d)};
constexpr Tone kBlackInk{rgb(0x3d3f4d), rgb(0x1b1b24), rgb(0x08080c), kBlack};

void drawStrip(Canvas& canvas, const Tone& ground) {
  canvas.fill(roundRect(kStrip.inset(-1.5).moved(0, 0.6), kCorner + 1.5), kBlack.faded(0.2));
  canvas.fill(roundRect(kStrip.inset(-0.6), kCorner + 0.6), rgb(0x5e5247));
  canvas.fill(roundRect(kStrip, kCorner), vertical(kStrip, ground.light, ground.base));
}

// The caption is the numeral, `suit=` the character below it, `color=red|black` the ink.
void drawFace(Canvas& canvas, Box box, const Options& options) {
  const std::string numeral = options.caption();
  const std::string suit = options.text("suit", "");
  const Tone& ink = options.choice("color", {"black", "red"}) == "red" ? kRedInk : kBlackInk;
  canvas.onGrid(kGrid, box, [&] {
    drawStrip(canvas, kIvory);
    const Box frame = kStrip.inset(5);
    canvas.stroke(roundRect(frame, 3), ink.base.faded(0.55), 1.2);
    const TextFormat han{.font = "han", .size = 54, .squeeze = 1};
    canvas.fill(fitText(numeral, {6, 14, 52, 62}, han).shape, ink.base);
    canvas.fill(fitText(suit, {6, 96, 52, 62}, han).shape, ink.dark);
    // A stroke for each suit at the foot, so that a row squeezed over it still shows the suit.
    canvas.fill(roundRect({14, 176, 36, 46}, 5), ink.base.faded(0.12));
    canvas.fill(fitText(suit, {16, 178, 32, 42}, han).shape, ink.base.faded(0.75));
  });
}

void drawBack(Canvas& canvas, Box box, const Options& options) {
  const Tone tone = options.tone("color", "#2f6b3a");
  canvas.onGrid(kGrid, box, [&] {
    drawStrip(canvas, kIvory);
    const Box field = kStrip.inset(5);
    canvas.fill(roundRect(field, 3), vertical(field, tone.base, tone.dark));
    canvas.clipped(roundRect(field.inset(3), 2), [&] {
      Shape lattice;
      for (int i = -24; i <= 24; ++i) lattice += line({i * 10.0, 0}, {i * 10.0 + 64, 240});
      canvas.stroke(lattice + lattice.mirrored(32), kGold.base.faded(0.3), 0.8);
    });
    canvas.stroke(roundRect(field.inset(2.5), 2.5), metal(field, kGold), 1.4);
    const Vec center = field.center();
    canvas.fill(circle(center, 17), metal(Box::around(center, 34, 34), kGold));
    canvas.fill(circle(center, 13), vertical(Box::around(center, 26, 26), tone.dark, tone.edge));
  });
}

const Style kChanFace("chan-card", drawFace);
const Style kChanBack("chan-back", drawBack);

}  // namespace
}  // namespace cardhall::theme
