// The edit box of the account forms.
#pragma once

#include <string_view>

#include "engine/widgets/EditBox.h"

namespace cardhall {

struct AccountBoxStyle {
  static constexpr std::string_view kPlainBackground = "contentUI/common/login/text_login.png";

  Size size;
  std::string_view background = kPlainBackground;
  int touchPriority = -2000;
};

Ref<EditBox> createAccountBox(const AccountBoxStyle& style, std::string_view placeholderKey, InputMode mode);

}  // namespace cardhall
