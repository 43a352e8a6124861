// A node that shows text in one font, size and colour; anchored at its centre.
#pragma once

#include <optional>
#include <string>

#include "engine/scene/Node.h"
#include "engine/text/TextLayout.h"

namespace cardhall {

// The content size is that of the text, in design units, except where dimensions are set. A line feed starts a new
// line. The glyphs are rasterised at the size at which they reach the screen.
class Label : public Node {
 public:
  static Ref<Label> create(std::string_view text, std::string_view font, float size, Size dimensions = {},
                           HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top) {
    return make<Label>(text, font, size, dimensions, horizontal, vertical);
  }
  Label(std::string_view text, std::string_view font, float size, Size dimensions = {},
        HAlign horizontal = HAlign::Center, VAlign vertical = VAlign::Top);

  void setString(std::string_view text);
  const std::string& getString() const { return text_; }

  void setFontName(std::string_view font);
  const std::string& getFontName() const { return style_.font; }
  void setFontSize(float size);
  float getFontSize() const { return style_.size; }

  // A width above 0 wraps the text. A height of 0 grows with it; otherwise lines that do not fit are left out, except
  // for the first.
  void setDimensions(Size dimensions);
  Size getDimensions() const { return style_.dimensions; }
  void setHorizontalAlignment(HAlign alignment);
  void setVerticalAlignment(VAlign alignment);

  void enableShadow(Vec2 offset, Color color = color::kBlack, int opacity = kOpaque);
  void disableShadow() { shadow_.reset(); }

  int getLineCount() const { return layout_.lineCount; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  struct Shadow {
    Vec2 offset;
    Color color;
    int opacity;
  };

  void layOut();

  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  std::optional<Shadow> shadow_;
};

}  // namespace cardhall
