// A modal form over the whole window, in which a new password is typed twice.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/ColorLayer.h"
#include "lobby/login/AccountBox.h"

namespace cardhall {

class Button;
class Menu;

class AccountForm : public ColorLayer {
 protected:
  // The boxes and the buttons take the style's priority, which must come before the form's own.
  AccountForm(int touchPriority, const AccountBoxStyle& boxStyle);

  // Each is centred at that height, but for the close button, which is at the right.
  void addTitle(std::string_view picture, float y);
  Ref<EditBox> addBox(std::string_view placeholderKey, InputMode mode, float y);
  void addSubmitButton(Ref<Button> button, float y);
  void addCloseButton(float y);

  // The trimmed password; or nothing, and a dialog that says what is wrong.
  static std::optional<std::string> readNewPassword(const EditBox& password, const EditBox& confirmation);
  // A new account's name and a new password are made of plain letters, digits and "_"; otherwise a dialog says so.
  static bool checkCharacters(std::string_view text);

 private:
  AccountBoxStyle boxStyle_;
  Ref<Menu> menu_;
};

}  // namespace cardhall
