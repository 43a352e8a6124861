#include "ui/widgets/LabelUtil.h"

namespace cardhall {

Ref<LabelUtil> LabelUtil::createLabelUtil(std::string_view text, float size, Color color, std::string_view fontName) {
  return createLabelUtil(text, size, color, Size{}, fontName);
}

Ref<LabelUtil> LabelUtil::createLabelUtil(std::string_view text, float size, Color color, Size box,
                                          std::string_view fontName, HAlign horizontal, VAlign vertical) {
  auto label = make<LabelUtil>(text, fontName, size, box, horizontal, vertical);
  label->setColor(color);
  return label;
}

void LabelUtil::setTextGlow(Color color) {
  setColor(color);
  enableShadow({12, 12});
}

}  // namespace cardhall
