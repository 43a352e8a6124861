// Words as shapes fitted into a box, the theme's outlined lettering, and colour emoji.
#pragma once

#include <optional>
#include <string>

#include "theme/paint/Canvas.h"

namespace cardhall::theme {

struct TextFormat {
  std::string font = "black";  // black, italic, bold, medium, regular, condensed, serif, symbol or han.
  double size = 1000;          // In pixels; the text shrinks from there until it fits.
  double align = 0.5;          // 0 is left, 1 is right.
  double squeeze = 0.85;       // How narrow letters may become before they shrink.
  double arch = 0;             // Pixels by which text at the sides of the box would hang below its middle.
};

struct FittedText {
  Shape shape;
  Box capitals;  // From the top of the first line's capitals to the last baseline, without accents.
  double size;
};

// Centres the capitals in the box, and moves them off centre only as far as their accents need.
FittedText fitText(const std::string& text, Box box, const TextFormat& format = {});

struct Outline {
  double width = 0.08;      // As a share of the font size.
  std::optional<Tone> rim;  // A metal line around the dark one.
};

// Gradient letters with an outline and a raised side, all inside the box.
void drawLettering(Canvas& canvas, const std::string& text, Box box, const Tone& tone, const TextFormat& format = {},
                   const Outline& outline = {});

// White letters outlined in the colour of what they stand on.
Tone whiteOn(const Tone& ground);

void drawEmoji(Canvas& canvas, const std::string& emoji, Box box);

}  // namespace cardhall::theme
