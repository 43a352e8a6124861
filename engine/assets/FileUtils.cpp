/*
 * Turns an asset name into a path below the asset root and reads files into strings. A name that
 * is refused or not found becomes an empty path, and readFile answers that with nothing because
 * its size cannot be read, so read() needs no check of its own.
 */
#include "engine/assets/FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace cardhall {
namespace {

namespace fs = std::filesystem;

// A zero byte would cut the name short where it is handed on as a C string. Only a whole path
// component equal to ".." is refused, so "a..b.png" passes.
bool staysInside(std::string_view name) {
  if (name.find('\0') != std::string_view::npos) return false;
  const fs::path path(name);
  return path.is_relative() && std::find(path.begin(), path.end(), "..") == path.end();
}

bool isFile(const fs::path& path) {
  std::error_code ignored;
  return fs::is_regular_file(path, ignored);
}

}  // namespace

void FileUtils::addSearchPath(std::string folder) {
  if (std::find(searchPaths_.begin(), searchPaths_.end(), folder) == searchPaths_.end()) {
    searchPaths_.push_back(std::move(folder));
  }
}

std::string FileUtils::fullPath(std::string_view name) const {
  if (!staysInside(name)) return {};
  const fs::path root(assetRoot_);
  for (const std::string& folder : searchPaths_) {
    if (const fs::path path = root / folder / name; isFile(path)) return path;
  }
  const fs::path path = root / name;
  return isFile(path) ? path.string() : std::string();
}

std::optional<std::string> FileUtils::read(std::string_view name) const { return readFile(fullPath(name)); }

std::optional<std::string> readFile(const std::string& path, std::size_t limit) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(std::min<std::uintmax_t>(size, limit), '\0');
  // A file that has shrunk since it was measured fails the read, so no half-filled string gets
  // out.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
  return bytes;
}

}  // namespace cardhall
