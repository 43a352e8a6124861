#include "engine/storage/UserDefault.h"

#include "engine/assets/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/storage/PrivateFile.h"

namespace cardhall {
namespace {

constexpr std::string_view kFileName = "defaults.json";

// So that its owner can still rescue what is in it.
bool setAside(const std::string& file) {
  const std::optional<std::string> aside = setAsideFile(file, "damaged");
  log::warning("{} is damaged; {}", file, aside ? "it is kept as " + *aside : "nothing will be saved");
  return aside.has_value();
}

}  // namespace

void UserDefault::setDirectory(std::string directory) {
  // Before anything in the folder is read or tidied: that is for its holder alone.
  lock_ = FolderLock(directory);
  directory_ = std::move(directory);
  file_ = (std::filesystem::path(directory_) / kFileName).string();
  values_.clear();

  removeStaleDrafts(file_);
  if (std::error_code error; !std::filesystem::exists(file_, error)) return;
  const Json stored = Json::parse(readFile(file_).value_or(""));
  if (!stored.isObject() && !setAside(file_)) file_.clear();
  values_.insert(stored.members().begin(), stored.members().end());
}

Json UserDefault::find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? Json() : found->second;
}

void UserDefault::store(std::string_view key, Json value) {
  if (find(key).dump() == value.dump()) return;
  values_[std::string(key)] = std::move(value);
  if (!file_.empty()) writePrivateFile(file_, Json::object(Json::Members(values_.begin(), values_.end())).dump());
}

}  // namespace cardhall
