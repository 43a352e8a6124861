/*
 * Converts bytes to hexadecimal text and back, refusing malformed text as a whole.
 */
#include "core/text/Hex.h"

#include <charconv>

#include <fmt/core.h>

namespace cardhall {

std::string toHex(std::string_view bytes) {
  std::string digits;
  // Without the cast, 0xFF could be formatted as a negative number.
  for (const char byte : bytes) digits += fmt::format("{:02x}", static_cast<unsigned char>(byte));
  return digits;
}

std::optional<std::string> fromHex(std::string_view digits) {
  std::string bytes;
  for (; digits.size() >= 2; digits.remove_prefix(2)) {
    unsigned char byte = 0;
    const char* end = digits.data() + 2;
    // For "1g" parsing stops after the 1, short of `end`.
    if (std::from_chars(digits.data(), end, byte, 16).ptr != end) return std::nullopt;
    bytes += static_cast<char>(byte);
  }
  if (!digits.empty()) return std::nullopt;
  return bytes;
}

}  // namespace cardhall
