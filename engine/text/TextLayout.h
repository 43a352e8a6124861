// Breaks text into lines and places its glyphs, in design units. It needs no GL context.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace cardhall {

class Font;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextStyle {
  std::string font;
  float size = 0;
  // A side of 0 follows the text.
  Size dimensions;
  HAlign horizontal = HAlign::Center;
  VAlign vertical = VAlign::Top;
};

struct PlacedGlyph {
  unsigned index = 0;
  // On the baseline, from the box's lower left corner.
  Vec2 position;
};

struct TextLayout {
  // Null when no font could be read; there are no glyphs then.
  Font* font = nullptr;
  std::vector<PlacedGlyph> glyphs;
  Size size;
  int lineCount = 0;
};

// Text beyond this many bytes is not shown.
inline constexpr std::size_t kMaxTextBytes = 32 * 1024;

// Bytes that are not UTF-8 show as replacement characters. An empty text has no lines and no size of its own.
TextLayout layOutText(std::string_view text, const TextStyle& style);

// How far one line of text reaches, trailing spaces included: where a caret behind it stands.
float measureTextWidth(std::string_view text, std::string_view font, float size);
float measureLineHeight(std::string_view font, float size);

}  // namespace cardhall
