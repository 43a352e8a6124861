// Bytes written as hexadecimal digits.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cardhall {

// Two lower-case digits for each byte.
std::string toHex(std::string_view bytes);
// Nothing unless the text is pairs of digits.
std::optional<std::string> fromHex(std::string_view digits);

}  // namespace cardhall
