#include "engine/base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <set>
#include <string>

#include "engine/base/Object.h"

namespace cardhall::log {
namespace {

void writeToStandardError(Level level, std::string_view line) {
  static const bool showsDebug = std::getenv("CARDHALL_DEBUG") != nullptr;
  if (level == Level::Debug && !showsDebug) return;
  std::fprintf(stderr, "cardhall: %.*s\n", static_cast<int>(line.size()), line.data());
}

struct State {
  std::recursive_mutex mutex;
  Sink sink = writeToStandardError;
  std::set<std::string> reportedAssets;
};

}  // namespace

void setSink(Sink sink) {
  auto& state = immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.sink = sink ? std::move(sink) : writeToStandardError;
}

void write(Level level, fmt::string_view format, fmt::format_args arguments) {
  const std::string line = fmt::vformat(format, arguments);
  auto& state = immortal<State>();
  const std::scoped_lock lock(state.mutex);
  state.sink(level, line);
}

void missingAsset(std::string_view kind, std::string_view name) {
  auto& state = immortal<State>();
  const std::scoped_lock lock(state.mutex);
  if (state.reportedAssets.emplace(name).second) error("missing or unreadable {}: {}", kind, name);
}

}  // namespace cardhall::log
