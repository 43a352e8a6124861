// Keeps a data folder to one process at a time, so that two writers never save over each other's values. The lock is
// advisory, on a file in the folder, and the system lets go of it when the process ends, however it ends: a crash never
// leaves the folder locked.
#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>

namespace cardhall {

// Another process holds the folder. The text names the folder.
struct FolderInUse : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class FolderLock {
 public:
  // It stays in the folder when the lock is let go: removing it could leave two processes each holding a file of
  // that name.
  static constexpr std::string_view kFileName = "in-use.lock";

  // Holds nothing.
  FolderLock() = default;
  // Holds `folder`, making it if need be. Within a process, every lock of one folder, whatever the path that names it,
  // shares one hold, which ends with the last of them. Throws FolderInUse when another process holds it. Where the file
  // cannot be locked at all, as in a folder that cannot be written, it says why in the log and holds nothing.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  struct Hold;
  std::shared_ptr<const Hold> hold_;
};

}  // namespace cardhall
