// Turns a picture into a button with a pressed look.
//
//   const auto menu = addMenu(*panel, priority::kPopup - 1);
//   menu->addAt(ButtonUtil::createButtonWithImage(art::kClose, guarded(this, &RankView::close)), {780, 520});
#pragma once

#include <string_view>

#include "engine/widgets/Button.h"
#include "engine/widgets/Menu.h"

namespace cardhall {

// A new menu at the parent's origin.
inline Ref<Menu> addMenu(Node& parent, int touchPriority = kMenuTouchPriority, int z = 0) {
  return parent.addChild(Menu::create(touchPriority), z);
}

class ButtonUtil {
 public:
  // The usual pressed tint is color::kGrey; this is the darker one of dialogs.
  static constexpr Color kDarkTint{100, 100, 100};

  // Pressed, it is nearly transparent.
  static Ref<Button> createButtonWithImage(std::string_view picture, Callback callback);
  // Pressed, it is tinted.
  static Ref<Button> createButtonWithImage(std::string_view picture, Color pressedTint, Callback callback);
  // Pressed, it has that opacity.
  static Ref<Button> createFadingButton(std::string_view picture, int pressedOpacity, Callback callback);
  // A tinting button with a second picture at its centre.
  static Ref<Button> createCaptionButton(std::string_view picture, std::string_view caption, Color pressedTint,
                                         Callback callback);
  // The "agree" button of dialogs and forms.
  static Ref<Button> createOkButton(Color pressedTint, Callback callback);

  // A picture is looked up among the sheets' frames first in any case.
  static Ref<Button> createButtonWithSpriteFrameName(std::string_view frame, Color pressedTint, Callback callback) {
    return createButtonWithImage(frame, pressedTint, std::move(callback));
  }

  static Ref<Button> createButtonWith9patch(std::string_view picture, Size size, Callback callback);
  static Ref<Button> createButtonWith9patch(std::string_view picture, Color pressedTint, int pressedOpacity, Size size,
                                            Callback callback);

  // From the pictures NAME_D (normal), NAME_P (pressed) and NAME_X (disabled); anchored at the lower left corner.
  static Ref<Button> createButtonWithImage3State(std::string_view name, Callback callback);
  // The same, with NAME_P as the disabled look too.
  static Ref<Button> createButtonWithImage2State(std::string_view name, Callback callback);

  // While disabled, the button shows its picture tinted, so that it reads as not on offer.
  static void greyWhenDisabled(Button& button, std::string_view picture, Color tint = color::kGrey);
};

}  // namespace cardhall
