/*
 * Draws with cairo straight into the pixels of an Image. Shapes are traced into the context's
 * current path, which a fill, stroke or clip then uses up. Effects on a whole drawing record it
 * into a temporary group first and lay the result down as one picture, faded, shadowed or as an
 * eraser. Shadows are silhouettes blurred in a mask of the image's size. State changed for a
 * drawing is saved before it and restored after it, so effects can be nested.
 */
#include "theme/paint/Canvas.h"

#include <cmath>
#include <random>

#include <cairo.h>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Borrows the image's pixels without a copy, so the image must outlive the surface and keep its
// size. Four bytes a pixel is the row length cairo expects for ARGB32.
Surface surfaceOver(const Image& image) {
  auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(image.row(0)));
  return {
      cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.width() * 4),
      cairo_surface_destroy};
}

Pattern record(cairo_t* context, const Canvas::Drawing& draw) {
  // Until the pop, everything drawn lands on a transparent surface of its own. The pop also
  // restores the graphics state from before the push.
  cairo_push_group(context);
  draw();
  return {cairo_pop_group(context), cairo_pattern_destroy};
}

// Replaces each of `count` values, `step` apart, by the mean of those within `radius` of it.
void smooth(unsigned char* values, int count, int step, int radius, std::vector<int>& sums) {
  // Running totals make the cost independent of the radius, and let the values be overwritten in
  // place, since the old ones are no longer read.
  sums.assign(count + 1, 0);
  for (int i = 0; i < count; ++i) sums[i + 1] = sums[i] + values[i * step];
  const float share = 1.0f / static_cast<float>(2 * radius + 1);
  for (int i = 0; i < count; ++i) {
    // Places beyond either end count as zero, because the divisor stays the same. With radius 1,
    // the values 0 0 255 0 0 become 0 85 85 85 0.
    const int sum = sums[std::min(count, i + radius + 1)] - sums[std::max(0, i - radius)];
    values[i * step] = static_cast<unsigned char>(std::lround(static_cast<float>(sum) * share));
  }
}

// Three box filters come close to a Gaussian.
void blur(cairo_surface_t* mask, int reach) {
  cairo_surface_flush(mask);
  unsigned char* data = cairo_image_surface_get_data(mask);
  const int width = cairo_image_surface_get_width(mask);
  const int height = cairo_image_surface_get_height(mask);
  const int stride = cairo_image_surface_get_stride(mask);
  std::vector<int> sums;
  for (int pass = 0; pass < 3; ++pass) {
    // The three radii add up to the whole reach: 10 gives 3, 3 and 4. A reach of 0 leaves the mask
    // as it is.
    const int radius = (reach + pass) / 3;
    for (int y = 0; y < height; ++y) smooth(data + y * stride, width, 1, radius, sums);
    for (int x = 0; x < width; ++x) smooth(data + x, height, stride, radius, sums);
  }
  // Tells cairo that the pixels were changed behind its back, the counterpart of the flush above.
  cairo_surface_mark_dirty(mask);
}

}  // namespace

// The context holds its own reference to the surface, so the temporary may go at once. The image
// must live as long as the canvas.
Canvas::Canvas(Image& image) : image_(image), context_(cairo_create(surfaceOver(image).get())) {
  cairo_set_line_cap(context_, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(context_, CAIRO_LINE_JOIN_ROUND);
}

Canvas::~Canvas() { cairo_destroy(context_); }

void Canvas::trace(const Shape& shape) {
  // A cairo error sticks to its context and turns later calls into no-ops, so a failure in an
  // earlier call still shows up here.
  if (const cairo_status_t status = cairo_status(context_)) fail("cannot draw: {}", cairo_status_to_string(status));
  // Even-odd leaves a hole where one outline lies within another; winding merges overlapping
  // outlines that run the same way.
  cairo_set_fill_rule(context_, shape.hasHoles() ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  for (const auto& [step, end, c1, c2] : shape.segments()) {
    switch (step) {
      case Shape::Step::Move: cairo_move_to(context_, end.x, end.y); break;
      case Shape::Step::Line: cairo_line_to(context_, end.x, end.y); break;
      case Shape::Step::Curve: cairo_curve_to(context_, c1.x, c1.y, c2.x, c2.y, end.x, end.y); break;
      case Shape::Step::Close: cairo_close_path(context_); break;
    }
  }
}

void Canvas::fill(const Shape& shape, const Paint& paint) {
  trace(shape);
  cairo_set_source(context_, paint.pattern());
  cairo_fill(context_);
}

void Canvas::stroke(const Shape& shape, const Paint& paint, double width) {
  trace(shape);
  cairo_set_source(context_, paint.pattern());
  cairo_set_line_width(context_, width);
  cairo_stroke(context_);
}

void Canvas::paintBlurred(cairo_pattern_t* silhouette, const Shadow& shadow) {
  // Keeps coverage alone, so the silhouette's colours do not matter, just its alpha.
  const Surface mask(cairo_image_surface_create(CAIRO_FORMAT_A8, image_.width(), image_.height()),
                     cairo_surface_destroy);
  cairo_matrix_t matrix;
  cairo_get_matrix(context_, &matrix);
  cairo_t* masker = cairo_create(mask.get());
  // Must come before the source is set, as cairo ties a pattern to the matrix of that moment. With
  // the canvas's own matrix the silhouette falls on the same pixels as in the image.
  cairo_set_matrix(masker, &matrix);
  cairo_set_source(masker, silhouette);
  cairo_paint(masker);
  cairo_destroy(masker);
  blur(mask.get(), static_cast<int>(std::lround(shadow.blur)));

  cairo_save(context_);
  // The mask is already in pixels, so neither it nor the drop may be transformed again.
  cairo_identity_matrix(context_);
  cairo_set_source(context_, Paint(shadow.color).pattern());
  cairo_mask_surface(context_, mask.get(), 0, shadow.drop);
  cairo_restore(context_);
}

void Canvas::shadow(const Shape& shape, const Shadow& shadow) {
  paintBlurred(record(context_, [&] { fill(shape, kBlack); }).get(), shadow);
}

// Floods a group with the shadow's colour and erases the blurred shape from it, which leaves
// colour outside and a soft rim reaching in over the edge. Filling the shape with that shows just
// the rim. A positive drop moves the hole down and so thickens the rim at the top.
void Canvas::innerShadow(const Shape& shape, const Shadow& shadow) {
  const Pattern soft = record(context_, [&] {
    cairo_set_source(context_, Paint(shadow.color).pattern());
    cairo_paint(context_);
    erased([&] { this->shadow(shape, {kBlack, shadow.blur, shadow.drop}); });
  });
  // Paint destroys the pattern it is given, and so does the Pattern here; the extra reference
  // gives each its own.
  fill(shape, Paint(cairo_pattern_reference(soft.get()), {}));
}

void Canvas::image(const Image& image, Box box) {
  cairo_save(context_);
  cairo_translate(context_, box.x, box.y);
  cairo_scale(context_, box.w / image.width(), box.h / image.height());
  cairo_set_source_surface(context_, surfaceOver(image).get(), 0, 0);
  // The filter belongs to the current source, so it can be set only after the image became that
  // source.
  cairo_pattern_set_filter(cairo_get_source(context_), CAIRO_FILTER_BEST);
  cairo_paint(context_);
  cairo_restore(context_);
}

// Works on the pixels of the innermost group, or of the image outside any group, regardless of the
// clip's outline and the transformation. The generator starts from its default seed on each call,
// so the same picture gets the same grain every time.
void Canvas::grain(int strength) {
  cairo_surface_t* target = cairo_get_group_target(context_);
  cairo_surface_flush(target);
  auto* pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target));
  const int count = cairo_image_surface_get_width(target) * cairo_image_surface_get_height(target);
  std::minstd_rand random;
  for (std::uint32_t* pixel = pixels; pixel != pixels + count; ++pixel) {
    // Premultiplied channels may not exceed their alpha, so pixels that are partly transparent are
    // left alone.
    if (*pixel >> 24 != 255) continue;
    // One change serves all three channels, which alters brightness more than hue. Strength 3
    // gives random() % 7 - 3, from -3 to 3.
    const int change = static_cast<int>(random() % (2 * strength + 1)) - strength;
    const auto channel = [&](int shift) {
      return static_cast<std::uint32_t>(std::clamp(static_cast<int>(*pixel >> shift & 255) + change, 0, 255)) << shift;
    };
    *pixel = 0xff000000 | channel(16) | channel(8) | channel(0);
  }
  cairo_surface_mark_dirty(target);
}

void Canvas::clipped(const Shape& shape, const Drawing& draw) {
  cairo_save(context_);
  trace(shape);
  // Narrows any clip already in force; only the restore below widens it again.
  cairo_clip(context_);
  draw();
  cairo_restore(context_);
}

void Canvas::faded(double opacity, const Drawing& draw) {
  if (opacity >= 1) return draw();
  // Fading the group as a whole keeps overlaps even: two shapes at 0.5 would show 0.75 where they
  // cross if each were faded alone.
  cairo_set_source(context_, record(context_, draw).get());
  cairo_paint_with_alpha(context_, opacity);
}

void Canvas::shadowed(const Shadow& shadow, const Drawing& draw) {
  if (shadow.blur <= 0 && shadow.drop == 0) return draw();
  // Recorded once and used twice, first as the silhouette of the shadow and then as the picture on
  // top of it.
  const Pattern drawing = record(context_, draw);
  paintBlurred(drawing.get(), shadow);
  cairo_set_source(context_, drawing.get());
  cairo_paint(context_);
}

void Canvas::erased(const Drawing& draw) {
  const Pattern drawing = record(context_, draw);
  cairo_save(context_);
  // Takes away what lies beneath in proportion to the drawing's alpha, whatever its colour. It is
  // set after recording, so the drawing itself is composed normally.
  cairo_set_operator(context_, CAIRO_OPERATOR_DEST_OUT);
  cairo_set_source(context_, drawing.get());
  cairo_paint(context_);
  cairo_restore(context_);
}

void Canvas::rotated(double degrees, Vec pivot, const Drawing& draw) {
  cairo_save(context_);
  // Cairo applies the last transformation to a point first: the pivot goes to the origin, the turn
  // happens there, and the pivot goes back.
  cairo_translate(context_, pivot.x, pivot.y);
  cairo_rotate(context_, radians(degrees));
  cairo_translate(context_, -pivot.x, -pivot.y);
  draw();
  cairo_restore(context_);
}

void Canvas::scaled(Vec factors, Vec pivot, const Drawing& draw) {
  cairo_save(context_);
  cairo_translate(context_, pivot.x, pivot.y);
  // Line widths are scaled too, and a negative factor mirrors. A factor of 0 puts the context into
  // an error state.
  cairo_scale(context_, factors.x, factors.y);
  cairo_translate(context_, -pivot.x, -pivot.y);
  draw();
  cairo_restore(context_);
}

void Canvas::onGrid(Vec gridSize, Box box, const Drawing& draw) {
  // The tighter side decides. A 24 by 24 grid in a box of 48 by 96 at the origin gets scale 2 and
  // starts at (0, 24).
  const double scale = std::min(box.w / gridSize.x, box.h / gridSize.y);
  const Vec origin = box.center() - gridSize * (scale / 2);
  cairo_save(context_);
  cairo_translate(context_, origin.x, origin.y);
  cairo_scale(context_, scale, scale);
  draw();
  cairo_restore(context_);
}

}  // namespace cardhall::theme
