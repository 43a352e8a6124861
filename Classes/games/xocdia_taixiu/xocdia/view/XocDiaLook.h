// The pictures and habits that several parts of the Xoc Dia table share.
#pragma once

#include <cmath>
#include <string>

#include "engine/actions/Ease.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Button.h"
#include "ui/widgets/ButtonUtil.h"

namespace cardhall {

namespace art {
inline constexpr char kXocDiaRedFace[] = "contentUI/contentXocDia/r0.png";
inline constexpr char kXocDiaBlackFace[] = "contentUI/contentXocDia/r1.png";

inline std::string xocDiaChip(int index) { return "contentUI/contentXocDia/chip" + std::to_string(index) + ".png"; }
}  // namespace art

// A quarter of a sine wave.
inline Ease slowingDown() {
  return [](float progress) { return std::sin(progress * kPi / 2); };
}

// A button that does not apply is out of sight too.
inline void offerButton(Button& button, bool isOffered) {
  button.setVisible(isOffered);
  button.setEnabled(isOffered);
}

// A button that sends a request, and is greyed while it is held back.
inline Ref<Button> createRequestButton(std::string_view picture, Callback callback) {
  auto button = ButtonUtil::createButtonWithImage(picture, std::move(callback));
  ButtonUtil::greyWhenDisabled(*button, picture);
  return button;
}

// While its request is out, a button on offer stays in sight but takes no tap.
inline void holdButton(Button& button, bool isHeld) { button.setEnabled(button.isVisible() && !isHeld); }

}  // namespace cardhall
