/*
 * Lays a dark, touch-blocking layer over the window and gives derived forms the parts to build a
 * centred column of boxes and buttons. What was typed is checked in two separate steps,
 * readNewPassword and checkCharacters; each shows its own dialog on failure, so the caller only
 * has to stop.
 */
#include "lobby/login/AccountForm.h"

#include "ui/Kit.h"

namespace cardhall {
namespace {

namespace art {
constexpr std::string_view kClose = "contentUI/common/profile/icon_close.png";
}  // namespace art

constexpr std::string_view kAllowedCharacters = "qwertyuiopasdfghjklzxcvbnmQWERTYUIOPASDFGHJKLZXCVBNM1234567890_";

constexpr Color kShade{0, 0, 10};
constexpr int kShadeOpacity = 220;

}  // namespace

AccountForm::AccountForm(int touchPriority, const AccountBoxStyle& boxStyle)
    : ColorLayer(kShade, kShadeOpacity), boxStyle_(boxStyle), menu_(addMenu(*this, boxStyle.touchPriority)) {
  blockTouches(touchPriority);
}

void AccountForm::addTitle(std::string_view picture, float y) { addAt(Sprite::create(picture), {getCenter().x, y}); }

Ref<EditBox> AccountForm::addBox(std::string_view placeholderKey, InputMode mode, float y) {
  auto box = addAt(createAccountBox(boxStyle_, placeholderKey, mode), {getCenter().x, y});
  // Captures a plain reference, since the handler lives in the box's own signal and a Ref would
  // make the box hold itself. Trimming happens when editing begins, so spaces typed afterwards are
  // still there when the text is read.
  box->editingBegan.connect([&field = *box] { field.setText(StringUtil::trim(field.getText())); });
  return box;
}

void AccountForm::addSubmitButton(Ref<Button> button, float y) { menu_->addAt(std::move(button), {getCenter().x, y}); }

void AccountForm::addCloseButton(float y) {
  menu_->addAt(ButtonUtil::createButtonWithImage(art::kClose, color::kGrey, guarded(this, &Node::removeFromParent)),
               {1100, y});
}

std::optional<std::string> AccountForm::readNewPassword(const EditBox& password, const EditBox& confirmation) {
  std::string trimmed = StringUtil::trim(password.getText());
  if (!trimmed.empty() && trimmed == confirmation.getText()) return trimmed;
  // Two empty boxes are equal but still refused, with the text for a missing password rather than
  // for a mismatch.
  showMessage(trimmed.empty() ? "c_m28" : "c_m29");
  return std::nullopt;
}

bool AccountForm::checkCharacters(std::string_view text) {
  // An empty text passes, as it has no character outside the set; a space or an accented letter
  // fails.
  if (text.find_first_not_of(kAllowedCharacters) == std::string_view::npos) return true;
  showMessage("c_m27");
  return false;
}

}  // namespace cardhall
