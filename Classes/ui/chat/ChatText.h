// Makes what other players write fit to be shown.
#pragma once

#include <string>
#include <string_view>

namespace cardhall::ChatText {

// The most characters that a player can type.
inline constexpr int kMaxLength = 160;

// One line of valid UTF-8, cut off after `maxLength` characters.
std::string printable(std::string_view text, int maxLength = kMaxLength);

}  // namespace cardhall::ChatText
