#include "core/crypto/TokenStore.h"

#include <map>
#include <optional>
#include <utility>

#include "core/crypto/Crypto.h"
#include "core/text/Hex.h"
#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/storage/PrivateFile.h"
#include "engine/storage/UserDefault.h"

namespace cardhall::TokenStore {
namespace {

constexpr std::string_view kTokenKey = "kToken";
constexpr std::string_view kKeyFileName = "token.key";

// The key of the data folder in use. It is remembered as well as saved, so that a login holds for this run even where
// nothing can be written.
struct FolderKey {
  std::string folder;
  // Empty until something sealed is read or saved.
  std::string key;
  bool isOnDisk = false;
  // The texts saved while the key could not be written. The next start could decrypt nothing sealed under a key that
  // never reached the disk, so they wait here, in the clear, for the key to be written.
  std::map<std::string, std::string, std::less<>> waiting;
};

std::filesystem::path keyFile(const FolderKey& known) { return std::filesystem::path(known.folder) / kKeyFileName; }

FolderKey& folderKey() {
  auto& known = immortal<FolderKey>();
  const std::string& folder = UserDefault::getInstance().getDirectory();
  if (known.folder != folder) known = {.folder = folder};
  return known;
}

// The key kept in `file`, or nothing. A key file that cannot be read is kept aside for its owner, not written over.
std::string readKey(const std::filesystem::path& file) {
  removeStaleDrafts(file);
  std::string key = readFile(file.string(), crypto::kKeySize + 1).value_or("");
  if (key.size() == crypto::kKeySize) return key;
  if (std::error_code error; std::filesystem::exists(file, error)) {
    const std::optional<std::string> aside = setAsideFile(file, "unreadable");
    log::warning("{} cannot be read; {}", file.string(), aside ? "it is kept as " + *aside : "nor can it be set aside");
  }
  return "";
}

const std::string& secretKey(FolderKey& known) {
  if (!known.key.empty()) return known.key;
  if (!known.folder.empty()) known.key = readKey(keyFile(known));
  known.isOnDisk = !known.key.empty();
  if (!known.isOnDisk) known.key = crypto::randomBytes(crypto::kKeySize);
  return known.key;
}

// Tried again before each save until it succeeds. Without a data folder nothing is written, the key no more than the
// values.
bool writeKey(FolderKey& known) {
  const std::string& key = secretKey(known);
  if (!known.isOnDisk && !known.folder.empty()) known.isOnDisk = writePrivateFile(keyFile(known), key);
  return known.isOnDisk || known.folder.empty();
}

}  // namespace

std::string load() { return loadSealed(kTokenKey); }

void save(std::string_view token) { saveSealed(kTokenKey, token); }

std::string loadSealed(std::string_view defaultsKey) {
  FolderKey& known = folderKey();
  if (const auto waiting = known.waiting.find(defaultsKey); waiting != known.waiting.end()) return waiting->second;

  const std::string stored = UserDefault::getInstance().getStringForKey(defaultsKey);
  // Nothing was kept: there is nothing to set aside.
  if (stored.empty()) return "";
  const std::optional<std::string> sealed = fromHex(stored);
  const std::optional<std::string> text = sealed ? crypto::unseal(*sealed, secretKey(known)) : std::nullopt;
  if (!text) setAside(defaultsKey);
  return text.value_or("");
}

void saveSealed(std::string_view defaultsKey, std::string_view text) {
  UserDefault& defaults = UserDefault::getInstance();
  FolderKey& known = folderKey();
  if (text.empty()) {
    if (const auto waiting = known.waiting.find(defaultsKey); waiting != known.waiting.end())
      known.waiting.erase(waiting);
    return defaults.setStringForKey(defaultsKey, "");
  }
  if (!writeKey(known)) {
    if (known.waiting.empty()) {
      log::warning("{} cannot be written; the login and what else is sealed hold for this run alone until it can be",
                   keyFile(known).string());
    }
    known.waiting.insert_or_assign(std::string(defaultsKey), std::string(text));
    return;
  }
  auto saving = std::exchange(known.waiting, {});
  saving.insert_or_assign(std::string(defaultsKey), std::string(text));
  for (const auto& [key, plain] : saving) defaults.setStringForKey(key, toHex(crypto::seal(plain, known.key)));
}

void setAside(std::string_view defaultsKey) {
  UserDefault& defaults = UserDefault::getInstance();
  const std::string aside = asideName(
      defaultsKey, "damaged", [&defaults](const std::string& name) { return !defaults.getStringForKey(name).empty(); });
  // The copy first, so that no moment loses it.
  defaults.setStringForKey(aside, defaults.getStringForKey(defaultsKey));
  defaults.setStringForKey(defaultsKey, "");
  log::warning("the sealed setting {} is damaged; it is kept as {}", defaultsKey, aside);
}

}  // namespace cardhall::TokenStore
