// Digests and unguessable values, all as lower-case hexadecimal or decimal text.
#pragma once

#include <string>
#include <string_view>

namespace cardhall::sandbox {

std::string md5(std::string_view text);
std::string sha256(std::string_view text);
// PBKDF2 over SHA-256.
std::string hashPassword(std::string_view password, std::string_view salt, int rounds);

std::string randomHex(int length);
std::string randomDigits(int length);

// Takes as long for a near miss as for a far one.
bool isSameSecret(std::string_view a, std::string_view b);

}  // namespace cardhall::sandbox
