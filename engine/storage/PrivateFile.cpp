#include "engine/storage/PrivateFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <unistd.h>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

bool writeToDisk(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(descriptor) == 0;
}

}  // namespace

bool writePrivateFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code reportedByMkstemp;
  std::filesystem::create_directories(path.parent_path(), reportedByMkstemp);

  std::string draft = path.string() + ".XXXXXX";
  const int descriptor = ::mkstemp(draft.data());
  const bool isSaved =
      descriptor >= 0 && writeToDisk(descriptor, content) && std::rename(draft.c_str(), path.c_str()) == 0;
  if (!isSaved) log::warning("cannot write {}: {}", path.string(), std::generic_category().message(errno));
  if (descriptor >= 0) {
    ::close(descriptor);
    if (!isSaved) ::unlink(draft.c_str());
  }
  return isSaved;
}

}  // namespace cardhall
