// The label of every screen: coloured, and centred both ways unless told otherwise.
#pragma once

#include <algorithm>

#include "engine/text/Label.h"
#include "ui/widgets/Fonts.h"

namespace cardhall {

class LabelUtil : public Label {
 public:
  static Ref<LabelUtil> createLabelUtil(std::string_view text, float size, Color color = color::kWhite,
                                        std::string_view fontName = font::kBold);
  // The text wraps inside `box`, whose height may be 0 to let it grow.
  static Ref<LabelUtil> createLabelUtil(std::string_view text, float size, Color color, Size box,
                                        std::string_view fontName = font::kBold, HAlign horizontal = HAlign::Center,
                                        VAlign vertical = VAlign::Center);
  using Label::Label;

  // Colours the text and sets it off with a shadow.
  void setTextGlow(Color color);
};

// Scales a label down where its text is wider than that.
inline void shrinkToWidth(Node& label, float width) { label.setScale(width / std::max(width, label.getWidth())); }

}  // namespace cardhall
