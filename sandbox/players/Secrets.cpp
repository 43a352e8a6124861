/*
 * Wraps OpenSSL's digests and the platform's random device, and hands its results back as text.
 * The digests share one path: a buffer of bytes, a check of the library's answer, then two
 * hexadecimal letters for each byte.
 */
#include "sandbox/players/Secrets.h"

#include <array>
#include <random>
#include <span>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace cardhall::sandbox {
namespace {

std::string toHex(std::span<const unsigned char> bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

void require(int result) {
  // OpenSSL answers 1 for success. Anything else throws, so that a buffer left unfilled never
  // passes for a digest.
  if (result != 1) throw std::runtime_error("OpenSSL cannot compute a digest");
}

std::string digest(const EVP_MD* kind, std::string_view text) {
  std::array<unsigned char, EVP_MAX_MD_SIZE> bytes{};
  unsigned size = 0;
  require(EVP_Digest(text.data(), text.size(), bytes.data(), &size, kind, nullptr));
  // Only the bytes that were written count: 16 of them for MD5, so 32 letters.
  return toHex({bytes.data(), size});
}

std::string randomText(int length, std::string_view alphabet) {
  std::random_device source;
  // Both bounds are included, hence the last index and not the size.
  std::uniform_int_distribution<std::size_t> index(0, alphabet.size() - 1);
  std::string text(length, ' ');
  for (char& letter : text) letter = alphabet[index(source)];
  return text;
}

}  // namespace

std::string md5(std::string_view text) { return digest(EVP_md5(), text); }
std::string sha256(std::string_view text) { return digest(EVP_sha256(), text); }

std::string hashPassword(std::string_view password, std::string_view salt, int rounds) {
  std::array<unsigned char, 32> bytes{};
  require(PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                            reinterpret_cast<const unsigned char*>(salt.data()), static_cast<int>(salt.size()), rounds,
                            EVP_sha256(), bytes.size(), bytes.data()));
  return toHex(bytes);
}

std::string randomHex(int length) { return randomText(length, "0123456789abcdef"); }
std::string randomDigits(int length) { return randomText(length, "0123456789"); }

bool isSameSecret(std::string_view a, std::string_view b) {
  // CRYPTO_memcmp reads the same count from both, so the sizes must match first.
  return a.size() == b.size() && CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace cardhall::sandbox
