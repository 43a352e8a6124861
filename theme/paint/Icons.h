// The theme's vector icons and the four suits.
#pragma once

#include <string>

#include "theme/paint/Canvas.h"

namespace cardhall::theme {

// In one colour, or shaded from `top` to `bottom`. Throws for a name that is no icon.
void drawIcon(Canvas& canvas, const std::string& name, Box box, Rgba top, Rgba bottom);

// Shaded and outlined like the theme's lettering.
void drawOutlinedIcon(Canvas& canvas, const std::string& name, Box box, const Tone& tone);

// "spade", "club", "diamond" or "heart", as large as fits into the box.
Shape suitShape(const std::string& suit, Box box);

}  // namespace cardhall::theme
