// The scrambling of the text table. It keeps the file from being read at a glance, and is no protection beyond that.
#pragma once

#include <string>
#include <string_view>

namespace cardhall::XorUtil {

// An empty key changes nothing.
inline std::string decryptionFunc(std::string bytes, std::string_view key) {
  for (std::size_t i = 0; i < bytes.size() && !key.empty(); ++i) bytes[i] ^= key[i % key.size()];
  return bytes;
}

inline std::string encryptionFunc(std::string bytes, std::string_view key) {
  return decryptionFunc(std::move(bytes), key);
}

}  // namespace cardhall::XorUtil
