// Bad input is the point of fuzzing, so warnings are not shown. An error is a finding.
#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>

namespace cardhall::test {
namespace {

void abortOnError(log::Level level, std::string_view line) {
  if (level != log::Level::Error) return;
  fmt::print(stderr, "{}\n", line);
  std::abort();
}

[[maybe_unused]] const bool isInstalled = (log::setSink(abortOnError), true);

}  // namespace
}  // namespace cardhall::test
