/*
 * Builds an edit box whose size, background, touch priority, placeholder and input mode the caller
 * chooses, while font and length limit are the same for all.
 */
#include "lobby/login/AccountBox.h"

#include "core/config/ConfigLoader.h"
#include "ui/widgets/Fonts.h"

namespace cardhall {
namespace {

// Holds for names and passwords alike, whatever the input mode.
constexpr int kMaxCharacters = 20;

}  // namespace

Ref<EditBox> createAccountBox(const AccountBoxStyle& style, std::string_view placeholderKey, InputMode mode) {
  auto box = EditBox::create(style.size, style.background);
  box->setFont(font::kBold, 30);
  box->setPlaceholder(ConfigLoader::CFS(placeholderKey));
  box->setInputMode(mode);
  box->setMaxLength(kMaxCharacters);
  box->setTouchPriority(style.touchPriority);
  return box;
}

}  // namespace cardhall
