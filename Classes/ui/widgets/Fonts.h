// The three fonts.
#pragma once

#include <string_view>

namespace cardhall::font {

// Nearly every label.
inline constexpr std::string_view kBold = "ctzip/fz.TTF";
// Numbers and tips.
inline constexpr std::string_view kMedium = "ctzip/f3.ttf";
// The ticker and typed text.
inline constexpr std::string_view kRegular = "ctzip/d10.ttf";

}  // namespace cardhall::font
