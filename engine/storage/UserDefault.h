// The small values that outlive a run. Each change is on disk before the call returns.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "engine/storage/FolderLock.h"
#include "engine/storage/Json.h"

namespace cardhall {

class UserDefault {
 public:
  static UserDefault& getInstance() { return immortal<UserDefault>(); }

  // Takes over the values kept in the data folder, and holds the folder against other processes. Until the host names
  // one, values live in memory only. Throws FolderInUse, and changes nothing, when another process holds it.
  void setDirectory(std::string directory);
  const std::string& getDirectory() const { return directory_; }

  bool getBoolForKey(std::string_view key, bool fallback = false) const { return find(key).asBool(fallback); }
  int getIntegerForKey(std::string_view key, int fallback = 0) const { return find(key).asInt(fallback); }
  std::string getStringForKey(std::string_view key, std::string_view fallback = {}) const {
    return find(key).asString(fallback);
  }

  void setBoolForKey(std::string_view key, bool value) { store(key, value); }
  void setIntegerForKey(std::string_view key, int value) { store(key, value); }
  void setStringForKey(std::string_view key, std::string_view value) { store(key, value); }

 private:
  Json find(std::string_view key) const;
  void store(std::string_view key, Json value);

  FolderLock lock_;
  std::string directory_;
  // Empty when there is nowhere to save to.
  std::string file_;
  std::map<std::string, Json, std::less<>> values_;
};

}  // namespace cardhall
