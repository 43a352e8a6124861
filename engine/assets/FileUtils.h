// Finds and reads the read-only files that ship with the program: pictures, sheets, fonts, sounds and texts.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Object.h"

namespace cardhall {

using TextureKey = std::array<std::uint32_t, 4>;

// A name is tried under each search path in turn and then under the root. An absolute name, or one that climbs with
// "..", is never found.
class FileUtils {
 public:
  static FileUtils& getInstance() { return immortal<FileUtils>(); }

  void setAssetRoot(std::string folder) { assetRoot_ = std::move(folder); }
  const std::string& getAssetRoot() const { return assetRoot_; }

  // Folders below the root.
  void setSearchPaths(std::vector<std::string> folders) { searchPaths_ = std::move(folders); }
  void addSearchPath(std::string folder);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

  // Empty when there is no such file.
  std::string fullPath(std::string_view name) const;
  bool exists(std::string_view name) const { return !fullPath(name).empty(); }
  std::optional<std::string> read(std::string_view name) const;

  // The key that an operator's textures were encrypted with. It is only kept: encrypted textures are not read.
  void setTextureKey(const TextureKey& key) { textureKey_ = key; }
  const TextureKey& getTextureKey() const { return textureKey_; }

 private:
  std::string assetRoot_ = ".";
  std::vector<std::string> searchPaths_;
  TextureKey textureKey_{};
};

// The bytes of any file, or no more than its first `limit`. Any thread may call this.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = std::string::npos);

}  // namespace cardhall
