#include "theme/paint/Style.h"

#include <map>

namespace cardhall::theme {
namespace {

std::multimap<std::string, Style::Draw>& registry() {
  static std::multimap<std::string, Style::Draw> styles;
  return styles;
}

Box placeIn(Box parent, const Options& options) {
  Box box = parent;
  if (options.has("box")) {
    const std::vector<double> values = options.numbers("box");
    if (values.size() != 4) fail("box needs x,y,w,h");
    box = {parent.x + values[0], parent.y + values[1], values[2], values[3]};
  }
  return box.inset(options.number("inset", 0));
}

}  // namespace

Style::Style(const char* name, Draw draw) { registry().emplace(name, draw); }

void drawStyle(Canvas& canvas, Box box, const std::string& name, const Options& options) {
  if (const auto count = registry().count(name); count != 1) {
    fail("{} style is called '{}'", count == 0 ? "no" : "more than one", name);
  }
  box = placeIn(box, options);
  const double blur = options.number("shadow", 0);
  const Shadow shadow{kBlack.faded(0.6), blur, std::round(blur / 3)};
  const Shadow halo{options.color("halo-color", "gold"), options.number("halo", 0)};
  const std::string flip = options.choice("flip", {"none", "x", "y"});

  Canvas::Drawing draw = [&] { registry().find(name)->second(canvas, box, options); };
  draw = [&, draw] { canvas.scaled({flip == "x" ? -1.0 : 1.0, flip == "y" ? -1.0 : 1.0}, box.center(), draw); };
  draw = [&, draw] { canvas.rotated(options.number("rotate", 0), box.center(), draw); };
  draw = [&, draw] { canvas.shadowed(shadow, draw); };
  draw = [&, draw] { canvas.shadowed(halo, draw); };
  draw = [&, draw] { canvas.faded(options.number("opacity", 1), draw); };
  options.flag("erase") ? canvas.erased(draw) : draw();
  options.rejectUnread();
}

void drawStyle(Canvas& canvas, Box box, const std::string& styleAndOptions) {
  const std::vector<std::string> words = splitWords(styleAndOptions);
  drawStyle(canvas, box, words.at(0), Options(std::span(words).subspan(1)));
}

TextFormat textFormat(const Options& options, TextFormat fallback) {
  fallback.font = options.text("font", fallback.font);
  fallback.size = options.number("size", fallback.size);
  fallback.arch = options.number("arch", fallback.arch);
  const std::string align = options.choice("align", {"center", "left", "right"});
  if (align != "center") fallback.align = align == "left" ? 0 : 1;
  return fallback;
}

}  // namespace cardhall::theme
