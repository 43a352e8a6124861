/*
 * Wraps colours and gradients as cairo patterns that a canvas can use as its source. The gradient
 * helpers turn a box into end points or a matrix, so a paint belongs to the coordinates of that
 * box.
 */
#include "theme/paint/Paint.h"

#include <cairo.h>

namespace cardhall::theme {

Paint::Paint(Rgba color) : Paint(cairo_pattern_create_rgba(color.r, color.g, color.b, color.a), {}) {}

// Takes over the caller's reference and drops it at the end. Without stops, any kind of pattern
// will do.
Paint::Paint(cairo_pattern_t* gradient, const std::vector<Stop>& stops) : pattern_(gradient, cairo_pattern_destroy) {
  for (const auto& [offset, c] : stops) cairo_pattern_add_color_stop_rgba(gradient, offset, c.r, c.g, c.b, c.a);
}

Paint linear(Vec from, Vec to, const std::vector<Stop>& stops) {
  return {cairo_pattern_create_linear(from.x, from.y, to.x, to.y), stops};
}

Paint vertical(Box box, const std::vector<Stop>& stops) { return linear(box.at(0, 0), box.at(0, 1), stops); }

Paint vertical(Box box, Rgba top, Rgba bottom) { return vertical(box, {{0, top}, {1, bottom}}); }

Paint horizontal(Box box, const std::vector<Stop>& stops) { return linear(box.at(0, 0), box.at(1, 0), stops); }

Paint radial(Box box, const std::vector<Stop>& stops) {
  Paint paint(cairo_pattern_create_radial(0, 0, 0, 0, 0, 1), stops);
  cairo_matrix_t toUnitCircle;
  // Maps the box's ellipse to the unit circle, the later translation acting first. For a box of
  // 100 by 50 at the origin, (100, 25) becomes (50, 0) and then (1, 0), the last stop.
  cairo_matrix_init_scale(&toUnitCircle, 2 / box.w, 2 / box.h);
  cairo_matrix_translate(&toUnitCircle, -box.center().x, -box.center().y);
  cairo_pattern_set_matrix(paint.pattern(), &toUnitCircle);
  return paint;
}

Paint shaded(Box box, const Tone& tone) { return vertical(box, {{0, tone.light}, {0.5, tone.base}, {1, tone.dark}}); }

Paint metal(Box box, const Tone& tone) {
  return vertical(
      box,
      {{0, tone.light}, {0.25, tone.base}, {0.55, tone.dark}, {0.8, tone.base.mixed(tone.light, 0.4)}, {1, tone.dark}});
}

}  // namespace cardhall::theme
