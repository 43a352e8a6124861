#include "tests/support/Environment.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

// LeakSanitizer takes Mesa's caches for leaks once Mesa has been unloaded, so nothing is ever unloaded.
extern "C" [[gnu::visibility("default"), gnu::weak]] int dlclose(void*) noexcept { return 0; }

extern "C" [[gnu::visibility("default"), gnu::weak]] const char* __lsan_default_suppressions() {
  return "leak:libdbus-1";
}

namespace cardhall::test {

void useHeadlessDrivers() {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("MESA_GLES_VERSION_OVERRIDE", "2.0", 1);
  // The cases run side by side, so Mesa's own threads would only get in each other's way.
  setenv("LP_NUM_THREADS", "1", 0);
  // Left to choose, Mesa first tries drivers for hardware that is not there, and after that probing LeakSanitizer has
  // been seen to crash at exit.
  setenv("GALLIUM_DRIVER", "llvmpipe", 0);
}

std::string themeFolder() { return CARDHALL_THEME_DIR; }

std::string screensFolder() {
  std::filesystem::create_directories(CARDHALL_SCREENS_DIR);
  return CARDHALL_SCREENS_DIR;
}

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "cardhall-XXXXXX") {
  if (!mkdtemp(path_.data())) fail("Could not make " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void fail(const std::string& reason) {
  if (::testing::UnitTest::GetInstance()->current_test_info()) {
    ADD_FAILURE() << reason;
    return;
  }
  std::fprintf(stderr, "%s\n", reason.c_str());
  std::abort();
}

}  // namespace cardhall::test
