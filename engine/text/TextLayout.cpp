/*
 * Turns a string into positioned glyphs in three steps: cut at line feeds, shape each paragraph
 * once, and break the shaped glyphs into lines by adding up advances. The lines are then placed in
 * a box whose y axis goes up, from the top line down. Measuring runs through the same breaking
 * code without a width limit, so its results agree with the layout.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"

namespace cardhall {
namespace {

// Sums of advances are not exact, and a text must fit the width that was measured for it.
constexpr float kSlack = 0.01F;
// Sizes above this, like those of 0 or less, give no lines and measure as 0.
constexpr float kMaxFontSize = 1000;

struct Line {
  // From the line's start, on its baseline.
  std::vector<PlacedGlyph> glyphs;
  float width = 0;
};

// A text without line feeds, shaped.
class Paragraph {
 public:
  Paragraph(std::string_view text, const Font& font, float size) : text_(text), size_(size) {
    if (text_.ends_with('\r')) text_.pop_back();
    // The byte is taken as unsigned; as a signed char, the bytes of a multi-byte UTF-8 character
    // would count as below a space.
    std::replace_if(
        text_.begin(), text_.end(), [](unsigned char byte) { return byte < ' '; }, ' ');
    glyphs_ = font.shape(text_);
  }

  // A width of 0 is no limit.
  void breakInto(std::vector<Line>& lines, float maxWidth) const {
    std::size_t start = 0;
    // Runs at least once, so an empty paragraph still takes up a line.
    do {
      const std::size_t next = maxWidth > 0 ? endOfLine(start, maxWidth) : glyphs_.size();
      // Spaces at a wrap are dropped, but those at the paragraph's end stay and count towards its
      // width.
      std::size_t end = next;
      while (next < glyphs_.size() && end > start && isSpace(end - 1)) --end;
      lines.push_back(place(start, end));
      start = next;
    } while (start < glyphs_.size());
  }

 private:
  bool isSpace(std::size_t glyph) const { return text_[glyphs_[glyph].cluster] == ' '; }

  // Behind the last space that fits or, in a word longer than a line, behind the last letter that does.
  std::size_t endOfLine(std::size_t start, float maxWidth) const {
    std::size_t wordStart = start;
    std::size_t letterStart = start;
    float width = 0;
    for (std::size_t i = start; i < glyphs_.size(); ++i) {
      if (glyphs_[i].cluster != glyphs_[letterStart].cluster) letterStart = i;
      width += glyphs_[i].advance * size_;
      // Spaces may hang over the edge. With advances of 10 and a limit of 35, "ab cd" passes it at
      // c, and the line breaks at index 3, behind the space.
      if (isSpace(i)) {
        wordStart = i + 1;
      } else if (width > maxWidth + kSlack && letterStart > start) {
        // Both results lie beyond start, so each line takes at least one letter and the loop in
        // breakInto moves on, however narrow the width.
        return wordStart > start ? wordStart : letterStart;
      }
    }
    return glyphs_.size();
  }

  Line place(std::size_t start, std::size_t end) const {
    Line line;
    for (std::size_t i = start; i < end; ++i) {
      if (!isSpace(i)) line.glyphs.push_back({glyphs_[i].index, Vec2{line.width, 0} + glyphs_[i].offset * size_});
      line.width += glyphs_[i].advance * size_;
    }
    return line;
  }

  std::string text_;
  float size_;
  std::vector<ShapedGlyph> glyphs_;
};

std::vector<Line> breakIntoLines(std::string_view text, const Font& font, float size, float maxWidth) {
  std::vector<Line> lines;
  for (text = text.substr(0, kMaxTextBytes); !text.empty();) {
    // A line feed at the very end adds no line, while two in a row leave an empty one between.
    const std::size_t end = std::min(text.find('\n'), text.size());
    Paragraph(text.substr(0, end), font, size).breakInto(lines, maxWidth);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  return lines;
}

// The share of the spare room that goes before the text.
float leadOf(HAlign alignment) { return alignment == HAlign::Left ? 0 : alignment == HAlign::Center ? 0.5F : 1; }
float leadOf(VAlign alignment) { return alignment == VAlign::Top ? 0 : alignment == VAlign::Center ? 0.5F : 1; }

bool isUsable(float fontSize) { return fontSize > 0 && fontSize <= kMaxFontSize; }

float lineHeightOf(const Font& font, float size) { return std::ceil(font.getLineHeight() * size); }

}  // namespace

TextLayout layOutText(std::string_view text, const TextStyle& style) {
  TextLayout layout{.font = Font::find(style.font), .size = style.dimensions};
  if (!layout.font || !isUsable(style.size)) return layout;

  std::vector<Line> lines = breakIntoLines(text, *layout.font, style.size, style.dimensions.width);
  const float lineHeight = lineHeightOf(*layout.font, style.size);
  const auto textHeight = [&] { return lineHeight * static_cast<float>(lines.size()); };
  if (style.dimensions.height <= 0) layout.size.height = textHeight();
  while (lines.size() > 1 && textHeight() > layout.size.height + kSlack) lines.pop_back();
  // Lines cut for height are gone by now and do not widen the box.
  if (style.dimensions.width <= 0) {
    for (const Line& line : lines) layout.size.width = std::max(layout.size.width, std::ceil(line.width));
  }

  // In a box 100 high, 60 of text centred leaves 40 spare and puts the top at 100 - 40 * 0.5 = 80.
  const float top = layout.size.height - (layout.size.height - textHeight()) * leadOf(style.vertical);
  float baseline = top - layout.font->getAscent() * style.size;
  for (const Line& line : lines) {
    const Vec2 pen{(layout.size.width - line.width) * leadOf(style.horizontal), baseline};
    for (const PlacedGlyph& glyph : line.glyphs) layout.glyphs.push_back({glyph.index, pen + glyph.position});
    baseline -= lineHeight;
  }
  layout.lineCount = static_cast<int>(lines.size());
  return layout;
}

float measureTextWidth(std::string_view text, std::string_view font, float size) {
  const Font* found = Font::find(font);
  if (!found || !isUsable(size)) return 0;
  float width = 0;
  for (const Line& line : breakIntoLines(text, *found, size, 0)) width = std::max(width, line.width);
  return width;
}

float measureLineHeight(std::string_view font, float size) {
  const Font* found = Font::find(font);
  return found && isUsable(size) ? lineHeightOf(*found, size) : 0;
}

}  // namespace cardhall
