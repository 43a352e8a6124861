#include "core/crypto/TokenStore.h"

#include "core/crypto/Crypto.h"
#include "core/text/Hex.h"
#include "engine/assets/FileUtils.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/UserDefault.h"

namespace cardhall::TokenStore {
namespace {

constexpr std::string_view kTokenKey = "kToken";
constexpr std::string_view kKeyFileName = "token.key";

// The key is remembered as well as saved, so that a login holds for this run even where nothing can be written.
struct KeyOfFolder {
  std::string folder;
  std::string key;
};

const std::string& secretKey() {
  auto& known = immortal<KeyOfFolder>();
  const std::string& folder = UserDefault::getInstance().getDirectory();
  if (!known.key.empty() && known.folder == folder) return known.key;

  const auto file = std::filesystem::path(folder) / kKeyFileName;
  if (!folder.empty()) removeStaleDrafts(file);
  known = {folder, folder.empty() ? "" : readFile(file).value_or("")};
  if (known.key.size() != crypto::kKeySize) {
    known.key = crypto::randomBytes(crypto::kKeySize);
    if (!folder.empty()) writePrivateFile(file, known.key);
  }
  return known.key;
}

}  // namespace

std::string load() { return loadSealed(kTokenKey); }

void save(std::string_view token) { saveSealed(kTokenKey, token); }

std::string loadSealed(std::string_view defaultsKey) {
  const std::string sealed = fromHex(UserDefault::getInstance().getStringForKey(defaultsKey)).value_or("");
  return sealed.empty() ? "" : crypto::unseal(sealed, secretKey()).value_or("");
}

void saveSealed(std::string_view defaultsKey, std::string_view text) {
  UserDefault::getInstance().setStringForKey(defaultsKey, text.empty() ? "" : toHex(crypto::seal(text, secretKey())));
}

}  // namespace cardhall::TokenStore
