// A named way of drawing that the picture tables can ask for. This is the one header a file of styles needs.
#pragma once

#include "theme/paint/Canvas.h"
#include "theme/paint/Icons.h"
#include "theme/paint/Text.h"
#include "theme/tool/Error.h"
#include "theme/tool/Row.h"

namespace cardhall::theme {

class Style {
 public:
  using Draw = void (*)(Canvas& canvas, Box box, const Options& options);

  // Defining a Style at namespace scope makes it known.
  Style(const char* name, Draw draw);
};

// Draws a style with the options that every style has (box, rotate, shadow and so on).
void drawStyle(Canvas& canvas, Box box, const std::string& name, const Options& options);

// Lets one style use another, written as in a table: drawStyle(canvas, box, "chip \"5K\" color=red").
void drawStyle(Canvas& canvas, Box box, const std::string& styleAndOptions);

// The options font, size, align and arch.
TextFormat textFormat(const Options& options, TextFormat fallback = {});

}  // namespace cardhall::theme
