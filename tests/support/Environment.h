// What a test process needs around it: no display, the bundled theme, somewhere to write, and a way to fail.
#pragma once

#include <string>

namespace cardhall::test {

// Makes SDL and Mesa work without a display or a sound card. Call it before the first GL context is made.
void useHeadlessDrivers();

std::string themeFolder();
// Where pictures of screens are saved; it exists once this has answered.
std::string screensFolder();

// An empty folder that is removed with its content.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Fails the running GoogleTest case, which goes on. Outside one, as in a fuzzer or a benchmark, it aborts.
void fail(const std::string& reason);

}  // namespace cardhall::test
