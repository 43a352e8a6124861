/*
 * Wraps OpenSSL for hashing, random bytes and authenticated encryption. seal() and unseal() share
 * transform(), which works in place, and finish(), which completes the tag on the way in and
 * checks it on the way out. A library failure throws, whereas sealed bytes that do not pass the
 * check give an empty optional.
 */
#include "core/crypto/Crypto.h"

#include <memory>
#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/rand.h>

namespace cardhall::crypto {
namespace {

constexpr std::size_t kMd5Size = 16;
// This is OpenSSL's default nonce length for GCM. transform() sets no other, so the two must
// agree.
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;

using Cipher = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* input(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }
unsigned char* output(std::string& bytes) { return reinterpret_cast<unsigned char*>(bytes.data()); }

// For steps that no input can make fail.
void require(bool isDone) {
  if (!isDone) throw std::runtime_error("the cryptography library failed");
}

// Turns `text` into its cipher text, or back. The cipher still has to be finished.
Cipher transform(std::string& text, std::string_view key, std::string_view nonce, Direction direction) {
  Cipher cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  int written = 0;
  // OpenSSL receives the key as a bare pointer and would read 32 bytes whatever its length.
  require(cipher && key.size() == kKeySize);
  require(EVP_CipherInit(cipher.get(), EVP_aes_256_gcm(), input(key), input(nonce), static_cast<int>(direction)) == 1);
  // GCM adds no padding, so the output is exactly as long as the input and can overwrite it.
  require(EVP_CipherUpdate(cipher.get(), output(text), &written, input(text), static_cast<int>(text.size())) == 1);
  return cipher;
}

bool finish(const Cipher& cipher) {
  // GCM has no bytes left to write at this point; the call just needs somewhere to point.
  unsigned char nothing = 0;
  int written = 0;
  return EVP_CipherFinal_ex(cipher.get(), &nothing, &written) == 1;
}

}  // namespace

std::string md5(std::string_view bytes) {
  std::string digest(kMd5Size, '\0');
  require(EVP_Digest(bytes.data(), bytes.size(), output(digest), nullptr, EVP_md5(), nullptr) == 1);
  return digest;
}

std::string randomBytes(std::size_t count) {
  std::string bytes(count, '\0');
  require(RAND_bytes(output(bytes), static_cast<int>(count)) == 1);
  return bytes;
}

std::string seal(std::string_view plain, std::string_view key) {
  const std::string nonce = randomBytes(kNonceSize);
  std::string text(plain);
  std::string tag(kTagSize, '\0');
  const Cipher cipher = transform(text, key, nonce, Direction::Encrypt);
  // The tag exists only once the cipher is finished, so the order of these two calls matters.
  require(finish(cipher) && EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_GET_TAG, kTagSize, tag.data()) == 1);
  return nonce + text + tag;
}

std::optional<std::string> unseal(std::string_view sealed, std::string_view key) {
  // The shortest sealed text is 28 bytes, a nonce and a tag around nothing; 40 bytes hold 12 of
  // text. A key of the wrong size gives nothing here, but makes seal() throw.
  if (key.size() != kKeySize || sealed.size() < kNonceSize + kTagSize) return std::nullopt;
  std::string text(sealed.substr(kNonceSize, sealed.size() - kNonceSize - kTagSize));
  std::string tag(sealed.substr(sealed.size() - kTagSize));
  const Cipher cipher = transform(text, key, sealed.substr(0, kNonceSize), Direction::Decrypt);
  require(EVP_CIPHER_CTX_ctrl(cipher.get(), EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1);
  // `text` is already decrypted but unverified until this succeeds, so it must not be used
  // earlier. The expected tag has to be set before.
  if (!finish(cipher)) return std::nullopt;
  return text;
}

}  // namespace cardhall::crypto
