// A TrueType font: HarfBuzz turns text into glyphs, and FreeType turns glyphs into pixels.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Image.h"

struct FT_FaceRec_;
struct hb_font_t;

namespace cardhall {

// Lengths are in ems: multiply them by the font size.
struct ShapedGlyph {
  unsigned index = 0;
  // Where its character starts in the text. A letter and its marks share one.
  std::size_t cluster = 0;
  float advance = 0;
  Vec2 offset;
};

struct GlyphImage {
  // White, multiplied by alpha, inside a transparent border of one pixel. Empty for a glyph without ink.
  Image image;
  // From the pen to the image's lower left corner.
  Vec2 bearing;
};

class Font {
 public:
  // Fonts are read once and stay. A missing or damaged one is logged, and one that was read earlier stands in for it;
  // null when there is none. An empty name asks for that stand-in.
  static Font* find(std::string_view name);

  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  ~Font();

  // In ems.
  float getAscent() const;
  float getLineHeight() const;

  std::vector<ShapedGlyph> shape(std::string_view line) const;
  // `shift` moves the glyph to the right by a fraction of a pixel.
  GlyphImage rasterize(unsigned index, float pixelSize, float shift) const;

 private:
  static std::unique_ptr<Font> load(std::string_view name);
  explicit Font(std::string bytes) : bytes_(std::move(bytes)) {}

  float toEms(long fontUnits) const;

  std::string bytes_;
  FT_FaceRec_* face_ = nullptr;
  hb_font_t* shaper_ = nullptr;
};

}  // namespace cardhall
