// The few cryptographic operations that the client needs. Texts here are strings of raw bytes.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cardhall::crypto {

inline constexpr std::size_t kKeySize = 32;

std::string md5(std::string_view bytes);

// From the system's secure source.
std::string randomBytes(std::size_t count);

// AES-256-GCM with a fresh nonce: nonce, cipher text, tag.
std::string seal(std::string_view plain, std::string_view key);
// Nothing unless `sealed` was made by seal() with this key and has not been changed since.
std::optional<std::string> unseal(std::string_view sealed, std::string_view key);

}  // namespace cardhall::crypto
