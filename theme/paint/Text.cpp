#include "theme/paint/Text.h"

#include <map>
#include <mutex>

#include <pango/pangocairo.h>

#include "theme/tool/Error.h"

namespace cardhall::theme {
namespace {

using Layout = std::unique_ptr<PangoLayout, decltype(&g_object_unref)>;

// Text is shaped at one large size and scaled as an outline, so no hinting distorts it.
constexpr double kShapingSize = 200;
constexpr double kCapitalHeight = 0.72 * kShapingSize;

// Shaping takes little of the time, and one font map for all threads opens each font only once.
std::mutex fontMutex;

const char* describeFont(const std::string& name) {
  static const std::map<std::string, const char*> kFonts{
      {"black", "Roboto Heavy"},      {"italic", "Roboto Heavy Italic"},
      {"bold", "Roboto Bold"},        {"medium", "Roboto Medium"},
      {"regular", "Roboto"},          {"condensed", "Roboto Condensed, Bold"},
      {"serif", "DejaVu Serif Bold"}, {"symbol", "DejaVu Sans Bold"},
      {"han", "WenQuanYi Micro Hei"},
  };
  const auto found = kFonts.find(name);
  if (found == kFonts.end()) fail("unknown font '{}'", name);
  return found->second;
}

Layout layOut(const std::string& text, const char* font, double size) {
  static PangoContext* const context = pango_font_map_create_context(pango_cairo_font_map_new());
  Layout layout(pango_layout_new(context), g_object_unref);
  PangoFontDescription* description = pango_font_description_from_string(font);
  pango_font_description_set_absolute_size(description, size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), description);
  pango_font_description_free(description);
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  if (pango_layout_get_unknown_glyphs_count(layout.get()) > 0) fail("no font has the characters of '{}'", text);
  return layout;
}

Shape takePath(cairo_t* context) {
  Shape shape;
  cairo_path_t* outline = cairo_copy_path(context);
  for (int i = 0; i < outline->num_data; i += outline->data[i].header.length) {
    const auto point = [&](int n) { return Vec{outline->data[i + n].point.x, outline->data[i + n].point.y}; };
    switch (outline->data[i].header.type) {
      case CAIRO_PATH_MOVE_TO: shape.moveTo(point(1)); break;
      case CAIRO_PATH_LINE_TO: shape.lineTo(point(1)); break;
      case CAIRO_PATH_CURVE_TO: shape.curveTo(point(1), point(2), point(3)); break;
      case CAIRO_PATH_CLOSE_PATH: shape.close(); break;
    }
  }
  cairo_path_destroy(outline);
  return shape;
}

FittedText shapeText(const std::string& text, const TextFormat& format) {
  const std::lock_guard lock(fontMutex);
  const Layout layout = layOut(text, describeFont(format.font), kShapingSize);
  // Unbounded, so that no glyph of a long line falls outside the surface and is left out of the path.
  cairo_surface_t* surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t* context = cairo_create(surface);
  double baseline = 0;
  for (int i = 0; i < pango_layout_get_line_count(layout.get()); ++i) {
    PangoLayoutLine* textLine = pango_layout_get_line_readonly(layout.get(), i);
    PangoRectangle extent;
    pango_layout_line_get_pixel_extents(textLine, nullptr, &extent);
    baseline = kCapitalHeight + i * kShapingSize * 1.25;
    cairo_move_to(context, -extent.width * format.align, baseline);
    pango_cairo_layout_line_path(context, textLine);
  }

  const Shape shape = takePath(context);
  cairo_destroy(context);
  cairo_surface_destroy(surface);
  const Box ink = shape.bounds();
  return {shape, {ink.x, 0, ink.w, baseline}, kShapingSize};
}

}  // namespace

FittedText fitText(const std::string& text, Box box, const TextFormat& format) {
  const FittedText raw = shapeText(text, format);
  box.h -= format.arch;
  const Box ink = raw.shape.bounds();
  if (ink.w <= 0 || box.w <= 0 || box.h <= 0) return {{}, box, 0};

  const double above = std::max(0.0, -ink.y);
  const double below = std::max(0.0, ink.bottom() - raw.capitals.h);
  const double scaleY = std::min(
      {format.size / kShapingSize, box.h / (above + raw.capitals.h + below), box.w / (ink.w * format.squeeze)});
  const double scaleX = std::min(scaleY, box.w / ink.w);

  Box capitals = Box::around(box.center(), ink.w * scaleX, raw.capitals.h * scaleY);
  capitals.x = box.x + (box.w - capitals.w) * format.align;
  capitals.y = std::min(std::max(capitals.y, box.y + above * scaleY), box.bottom() - capitals.h - below * scaleY);
  const auto place = [&](Vec p) { return Vec{capitals.x + (p.x - ink.x) * scaleX, capitals.y + p.y * scaleY}; };
  capitals.h += format.arch * std::pow(capitals.w / box.w, 2) * 0.6;
  return {raw.shape.mapped(place).arched(box, format.arch), capitals, kShapingSize * scaleY};
}

void drawLettering(Canvas& canvas, const std::string& text, Box box, const Tone& tone, const TextFormat& format,
                   const Outline& outline) {
  const double width = fitText(text, box, format).size * outline.width * 0.85;
  const double depth = width * 0.7;
  const double reach = outline.rim ? width * 1.6 : width;
  const FittedText fitted = fitText(text, box.inset(reach, reach + depth / 2).moved(0, -depth / 2), format);
  const auto surround = [&](const Paint& paint, double distance) {
    for (const double drop : {depth, depth / 2, 0.0}) canvas.stroke(fitted.shape.moved({0, drop}), paint, 2 * distance);
  };
  if (outline.rim) surround(shaded(fitted.capitals.inset(-2 * reach), *outline.rim), reach);
  surround(tone.edge, width);
  canvas.fill(fitted.shape.moved({0, depth * 0.6}), tone.dark.mixed(tone.edge, 0.4));
  canvas.fill(fitted.shape, vertical(fitted.capitals, {{0, tone.light.lighter(0.5)},
                                                       {0.3, tone.light.mixed(tone.base, 0.15)},
                                                       {0.6, tone.base},
                                                       {1, tone.base.mixed(tone.dark, 0.55)}}));
}

Tone whiteOn(const Tone& ground) {
  return {kWhite, kWhite, ground.light.lighter(0.4), ground.edge.mixed(ground.dark, 0.3)};
}

void drawEmoji(Canvas& canvas, const std::string& emoji, Box box) {
  // The font holds bitmaps of one size; they are taken as they are and scaled with a good filter.
  constexpr double kNativeSize = 109;
  Image glyph(136, 128);
  {
    const std::lock_guard lock(fontMutex);
    const Layout layout = layOut(emoji, "Noto Color Emoji", kNativeSize);
    pango_cairo_show_layout(Canvas(glyph).context(), layout.get());
  }
  canvas.onGrid({128, 128}, box, [&] { canvas.image(glyph, {-4, 0, 136, 128}); });
}

}  // namespace cardhall::theme
