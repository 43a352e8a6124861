/*
 * Builds buttons out of a normal and a pressed look, mostly the same picture twice with the second
 * one tinted or faded. The simpler factories fill in defaults and pass on to the fuller ones, so a
 * change in one of those reaches several kinds of button. The state buttons instead load a
 * separate picture for each state by name.
 */
#include "ui/widgets/ButtonUtil.h"

#include <fmt/core.h>

#include "engine/render/NinePatch.h"
#include "engine/render/Sprite.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kOkButton = "contentUI/common/dialog/dialog_1.png";
constexpr std::string_view kOkCaption = "contentUI/common/dialog/dialog_dong_y.png";
constexpr std::string_view kState = "defaultcontentUI/UI/{}_{}@2x.png";
}  // namespace art

constexpr int kFaintOpacity = 50;

// Changes the given node itself and hands it back, so each look needs a node of its own.
Ref<Node> shaded(Ref<Node> look, Color tint, int opacity) {
  look->setColor(tint);
  look->setOpacity(opacity);
  return look;
}

// 'D' is the normal look and 'P' the pressed one; the caller picks the letter for disabled.
Ref<Button> createStateButton(std::string_view name, char disabledState, Callback callback) {
  const auto look = [name](char state) { return Sprite::create(fmt::format(art::kState, name, state)); };
  auto button = Button::create(look('D'), look('P'), std::move(callback));
  button->setDisabledLook(look(disabledState));
  // Unlike the other factories here, this one sets the anchor, so positions given to state buttons
  // mean their lower left corner.
  button->setAnchorPoint(anchor::kBottomLeft);
  return button;
}

}  // namespace

void ButtonUtil::greyWhenDisabled(Button& button, std::string_view picture, Color tint) {
  // Full opacity, so a disabled button differs by its tint alone.
  button.setDisabledLook(shaded(Sprite::create(picture), tint, kOpaque));
}

// Without a tint the press shows as fading to an opacity of 50.
Ref<Button> ButtonUtil::createButtonWithImage(std::string_view picture, Callback callback) {
  return createFadingButton(picture, kFaintOpacity, std::move(callback));
}

Ref<Button> ButtonUtil::createButtonWithImage(std::string_view picture, Color pressedTint, Callback callback) {
  return Button::create(Sprite::create(picture), shaded(Sprite::create(picture), pressedTint, kOpaque),
                        std::move(callback));
}

Ref<Button> ButtonUtil::createFadingButton(std::string_view picture, int pressedOpacity, Callback callback) {
  // White keeps the picture's own colours, leaving opacity as the only change.
  return Button::create(Sprite::create(picture), shaded(Sprite::create(picture), color::kWhite, pressedOpacity),
                        std::move(callback));
}

Ref<Button> ButtonUtil::createCaptionButton(std::string_view picture, std::string_view caption, Color pressedTint,
                                            Callback callback) {
  auto button = createButtonWithImage(picture, pressedTint, std::move(callback));
  // The caption is a child of the button and not of a look, so one sprite serves both the normal
  // and the pressed state.
  button->addAt(Sprite::create(caption), button->getCenter());
  return button;
}

Ref<Button> ButtonUtil::createOkButton(Color pressedTint, Callback callback) {
  return createCaptionButton(art::kOkButton, art::kOkCaption, pressedTint, std::move(callback));
}

Ref<Button> ButtonUtil::createButtonWith9patch(std::string_view picture, Size size, Callback callback) {
  return createButtonWith9patch(picture, color::kWhite, kFaintOpacity, size, std::move(callback));
}

Ref<Button> ButtonUtil::createButtonWith9patch(std::string_view picture, Color pressedTint, int pressedOpacity,
                                               Size size, Callback callback) {
  // Both patches get the same size, so the button does not change its extent when pressed.
  return Button::create(NinePatch::create(picture, size),
                        shaded(NinePatch::create(picture, size), pressedTint, pressedOpacity), std::move(callback));
}

Ref<Button> ButtonUtil::createButtonWithImage3State(std::string_view name, Callback callback) {
  return createStateButton(name, 'X', std::move(callback));
}

Ref<Button> ButtonUtil::createButtonWithImage2State(std::string_view name, Callback callback) {
  // With no picture for disabled, the pressed one stands in for it.
  return createStateButton(name, 'P', std::move(callback));
}

}  // namespace cardhall
