/*
 * Saves by writing a draft beside the target, syncing it, renaming it over the target and then
 * syncing the folder. Readers therefore see either the earlier content or the complete new one. A
 * writer that is killed midway leaves its draft behind, which removeStaleDrafts() recognises by
 * its name and age. Setting a file aside uses the same rename and folder sync.
 */
#include "engine/storage/PrivateFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

#include "engine/base/Log.h"

namespace cardhall {
namespace {

// A draft is named after its file, with this and what mkstemp() fills in.
constexpr std::string_view kDraftMark = ".draft-";
constexpr std::string_view kDraftPattern = "XXXXXX";

bool writeToDisk(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    // An interrupted write is tried again with the same content; a partial one goes on from where
    // it stopped.
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fsync(descriptor) == 0;
}

// A rename lasts once the folder that holds the name is on disk as well.
bool syncFolder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  const int descriptor = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool isSynced = descriptor >= 0 && ::fsync(descriptor) == 0;
  if (descriptor >= 0) ::close(descriptor);
  return isSynced;
}

}  // namespace

bool writePrivateFile(const std::filesystem::path& path, std::string_view content) {
  std::error_code reportedByMkstemp;
  std::filesystem::create_directories(path.parent_path(), reportedByMkstemp);

  // Being in the target's own folder keeps the draft on the same file system, which rename()
  // needs.
  std::string draft = fmt::format("{}{}{}", path.string(), kDraftMark, kDraftPattern);
  const int descriptor = ::mkstemp(draft.data());
  // The order matters: the content is on disk before the name points to it, so a power cut cannot
  // leave the name on unfinished data.
  const bool isInPlace =
      descriptor >= 0 && writeToDisk(descriptor, content) && std::rename(draft.c_str(), path.c_str()) == 0;
  const bool isSaved = isInPlace && syncFolder(path.parent_path());
  // Logged before close() and unlink(), which could overwrite errno.
  if (!isSaved) log::warning("cannot write {}: {}", path.string(), std::generic_category().message(errno));
  if (descriptor >= 0) ::close(descriptor);
  // After a successful rename the draft's name is gone, so there is nothing to remove, even if
  // syncing the folder failed.
  if (descriptor >= 0 && !isInPlace) ::unlink(draft.c_str());
  return isSaved;
}

void removeStaleDrafts(const std::filesystem::path& path) {
  constexpr auto kStale = std::chrono::minutes(1);
  const std::string prefix = fmt::format("{}{}", path.filename().string(), kDraftMark);
  const auto isDraft = [&prefix](const std::string& name) {
    // The exact length and the letters or digits at the end keep files that merely start alike
    // from being deleted.
    return name.size() == prefix.size() + kDraftPattern.size() && name.starts_with(prefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                       [](unsigned char letter) { return std::isalnum(letter) != 0; });
  };

  std::error_code error;
  const auto now = std::filesystem::file_time_type::clock::now();
  for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
       entry.increment(error)) {
    if (!isDraft(entry->path().filename().string()) || !entry->is_regular_file(error)) continue;
    const auto written = entry->last_write_time(error);
    if (!error && now - written > kStale) std::filesystem::remove(entry->path(), error);
    // Trouble with one draft, such as its writer having just renamed it, does not end the sweep.
    error.clear();
  }
}

std::string asideName(std::string_view name, std::string_view mark,
                      const std::function<bool(const std::string&)>& isTaken) {
  std::string aside = fmt::format("{}.{}", name, mark);
  for (int number = 2; isTaken(aside); ++number) aside = fmt::format("{}.{}-{}", name, mark, number);
  return aside;
}

std::optional<std::string> setAsideFile(const std::filesystem::path& path, std::string_view mark) {
  std::error_code error;
  const std::string aside = asideName(
      path.string(), mark, [&error](const std::string& name) { return std::filesystem::exists(name, error); });
  std::filesystem::rename(path, aside, error);
  if (error || !syncFolder(path.parent_path())) return std::nullopt;
  return aside;
}

}  // namespace cardhall
