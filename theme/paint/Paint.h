// What a shape is filled or stroked with: a colour or a gradient.
#pragma once

#include <memory>
#include <vector>

#include "theme/paint/Box.h"
#include "theme/paint/Palette.h"

// cairo names its own struct so; declaring it here keeps cairo out of this header.
using cairo_pattern_t = struct _cairo_pattern;  // NOLINT(bugprone-reserved-identifier)

namespace cardhall::theme {

struct Stop {
  double offset;
  Rgba color;
};

class Paint {
 public:
  Paint(Rgba color);  // NOLINT(google-explicit-constructor): a colour is a paint.
  Paint(cairo_pattern_t* gradient, const std::vector<Stop>& stops);

  cairo_pattern_t* pattern() const { return pattern_.get(); }

 private:
  std::shared_ptr<cairo_pattern_t> pattern_;
};

Paint linear(Vec from, Vec to, const std::vector<Stop>& stops);
Paint vertical(Box box, const std::vector<Stop>& stops);
Paint vertical(Box box, Rgba top, Rgba bottom);
Paint horizontal(Box box, const std::vector<Stop>& stops);
// From the centre of the box out to the ellipse that touches its sides.
Paint radial(Box box, const std::vector<Stop>& stops);

// A surface lit from above.
Paint shaded(Box box, const Tone& tone);
// Polished metal, for rims and trims.
Paint metal(Box box, const Tone& tone);

}  // namespace cardhall::theme
