/*
 * Writes the content to a draft beside the target, named after the process id, then renames it
 * over the target, so that a reader finds the old content or the new.
 */
#include "sandbox/Files.h"

#include <fstream>
#include <stdexcept>

#include <fmt/core.h>
#include <unistd.h>

namespace cardhall::sandbox {

void replaceFile(const std::filesystem::path& path, std::string_view content) {
  using std::filesystem::perms;
  const std::string draft = fmt::format("{}.{}", path.string(), getpid());
  std::error_code error;
  std::ofstream file(draft, std::ios::binary);
  std::filesystem::permissions(draft, perms::owner_read | perms::owner_write, error);
  file << content;
  // Closing flushes, so a full disk shows in the stream before the rename.
  file.close();
  if (file && !error) std::filesystem::rename(draft, path, error);
  if (file && !error) return;
  std::filesystem::remove(draft, error);
  throw std::runtime_error(fmt::format("cannot write {}", path.string()));
}

}  // namespace cardhall::sandbox
