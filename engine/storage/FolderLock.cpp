#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/Log.h"
#include "engine/base/Object.h"

namespace cardhall {

// The lock file, open and locked. A flock() lock belongs to the open file, not to the process, so a second open of the
// same file, even in this process, would find it taken; and it is let go by closing, never by unlocking, which would
// take it from a forked child that shares the open file too.
struct FolderLock::Hold {
  Hold(int descriptor, const struct stat& identity)
      : descriptor(descriptor), device(identity.st_dev), inode(identity.st_ino) {}
  Hold(const Hold&) = delete;
  Hold& operator=(const Hold&) = delete;
  ~Hold() { ::close(descriptor); }

  bool isOf(const struct stat& identity) const { return device == identity.st_dev && inode == identity.st_ino; }

  int descriptor;
  dev_t device;
  ino_t inode;
};

FolderLock::FolderLock(const std::filesystem::path& folder) {
  std::error_code reportedByOpen;
  std::filesystem::create_directories(folder, reportedByOpen);
  // Not left open in the programs that this one starts, which would keep the folder locked after it has ended.
  const int descriptor = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  struct stat identity {};
  if (descriptor < 0 || ::fstat(descriptor, &identity) != 0) {
    log::warning("cannot lock {}: {}", folder.string(), std::generic_category().message(errno));
    if (descriptor >= 0) ::close(descriptor);
    return;
  }

  // The folders that this process holds, known by their lock file, whatever the path that named them.
  auto& holds = immortal<std::vector<std::weak_ptr<const Hold>>>();
  std::erase_if(holds, [](const std::weak_ptr<const Hold>& hold) { return hold.expired(); });
  for (const std::weak_ptr<const Hold>& known : holds) {
    if (auto hold = known.lock(); hold->isOf(identity)) {
      ::close(descriptor);
      hold_ = std::move(hold);
      return;
    }
  }

  if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    ::close(descriptor);
    if (reason == EWOULDBLOCK) {
      throw FolderInUse(fmt::format("the data folder {} is in use by another client", folder.string()));
    }
    log::warning("cannot lock {}: {}", folder.string(), std::generic_category().message(reason));
    return;
  }
  hold_ = std::make_shared<const Hold>(descriptor, identity);
  holds.push_back(hold_);
}

}  // namespace cardhall
