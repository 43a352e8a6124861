/*
 * Shows laid-out text by drawing one atlas rectangle per glyph. Setters that affect the layout run
 * it again at once and take over the resulting size, so drawing only reads the stored result. At
 * draw time the font size is converted to screen pixels, and that size, rounded, picks the glyph
 * pictures. A shadow is the same layout drawn first with another offset, colour and opacity.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/text/GlyphAtlas.h"

namespace cardhall {
namespace {

// Larger text is magnified rather than rasterised, so that a zoom does not flood the atlas.
constexpr float kMaxPixelSize = 192;
// From this size on nobody sees a glyph that is half a pixel off.
constexpr float kWholePixelsFrom = 40;

bool isUprightAndEven(const Transform& transform) {
  return transform.xAxis.y == 0 && transform.yAxis.x == 0 && transform.xAxis.x > 0 &&
         std::abs(transform.xAxis.x - transform.yAxis.y) < 1e-3F;
}

void drawGlyphs(Renderer& renderer, const DrawState& state, const TextLayout& layout, float fontSize) {
  const Transform toPixels = renderer.getWorldToPixels() * state.toWorld;
  const float wantedSize = fontSize * std::max(toPixels.xAxis.length(), toPixels.yAxis.length());
  // Whole sizes keep a smooth zoom from needing new pictures for each tiny change of scale.
  const float pixelSize = std::clamp(std::round(wantedSize), 1.F, kMaxPixelSize);
  // Text is sharp only when the glyphs' pixels fall on the screen's.
  const bool snaps = isUprightAndEven(toPixels) && wantedSize <= kMaxPixelSize;
  const float steps = pixelSize < kWholePixelsFrom ? GlyphAtlas::kShiftSteps : 1;
  const Transform pixelsToWorld = renderer.getWorldToPixels().inverse();
  // Makes up for the rounding and the cap: size 100 at a scale of 3 wants 300 pixels, gets 192,
  // and each of those covers 100 / 192 units.
  const float unitsPerPixel = fontSize / pixelSize;
  const Size reach{4 * fontSize, 4 * fontSize};

  DrawState placed = state;
  for (const PlacedGlyph& glyph : layout.glyphs) {
    // Glyphs out of view are skipped before the lookup, so they take no room in the atlas. The
    // test box is four font sizes wide, to cover glyphs that reach far from their pen.
    if (!renderer.isInView(state, {glyph.position - reach.center(), reach})) continue;
    GlyphAtlas::Key key{layout.font, glyph.index, static_cast<int>(pixelSize)};
    if (snaps) {
      const Vec2 pen = toPixels.apply(glyph.position);
      // With 4 steps, a pen at 10.3 goes to 10.25, drawn at 10 with step 1, while 10.9 goes to 11
      // with step 0.
      const float x = std::round(pen.x * steps) / steps;
      key.shiftStep = static_cast<int>((x - std::floor(x)) * GlyphAtlas::kShiftSteps);
      placed.toWorld = pixelsToWorld * Transform{.origin = {std::floor(x), std::round(pen.y)}};
    } else {
      placed.toWorld = state.toWorld * Transform{{unitsPerPixel, 0}, {0, unitsPerPixel}, glyph.position};
    }
    const GlyphAtlas::Glyph& found = GlyphAtlas::getInstance().find(renderer, key);
    renderer.drawRect(placed, found.rect, found.paint);
  }
}

}  // namespace

Label::Label(std::string_view text, std::string_view font, float size, Size dimensions, HAlign horizontal,
             VAlign vertical)
    : text_(text), style_{std::string(font), size, dimensions, horizontal, vertical} {
  setAnchorPoint(anchor::kCenter);
  layOut();
}

void Label::setString(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  layOut();
}

void Label::setFontName(std::string_view font) {
  style_.font = font;
  layOut();
}

void Label::setFontSize(float size) {
  style_.size = size;
  layOut();
}

void Label::setDimensions(Size dimensions) {
  style_.dimensions = dimensions;
  layOut();
}

void Label::setHorizontalAlignment(HAlign alignment) {
  style_.horizontal = alignment;
  layOut();
}

void Label::setVerticalAlignment(VAlign alignment) {
  style_.vertical = alignment;
  layOut();
}

void Label::enableShadow(Vec2 offset, Color color, int opacity) { shadow_ = Shadow{offset, color, opacity}; }

void Label::layOut() {
  layout_ = layOutText(text_, style_);
  Node::setContentSize(layout_.size);
}

void Label::draw(Renderer& renderer, const DrawState& state) {
  if (layout_.glyphs.empty() || state.opacity == 0) return;
  if (shadow_) {
    // The offset is applied inside the label's own space, so it turns and scales with the label.
    const DrawState shaded{state.toWorld * Transform{.origin = shadow_->offset}, shadow_->color,
                           modulate(state.opacity, shadow_->opacity)};
    drawGlyphs(renderer, shaded, layout_, style_.size);
  }
  drawGlyphs(renderer, state, layout_, style_.size);
}

}  // namespace cardhall
