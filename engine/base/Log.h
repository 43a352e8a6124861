// The log. Any thread may write to it.
#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace cardhall::log {

enum class Level { Debug, Warning, Error };

using Sink = std::function<void(Level, std::string_view line)>;

// Until a sink is set, warnings and errors go to standard error, and so do debug lines when CARDHALL_DEBUG is set.
void setSink(Sink sink);

void write(Level level, fmt::string_view format, fmt::format_args arguments);

// Something that happened in the ordinary course of things.
template <class... Args>
void debug(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Debug, format, fmt::make_format_args(args...));
}

// Something outside the program went wrong: a server, the network, the disk.
template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Warning, format, fmt::make_format_args(args...));
}

// Something is wrong with the program or its assets. A test that meets an error fails.
template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
  write(Level::Error, format, fmt::make_format_args(args...));
}

// An error, written once for each name: `kind` is "picture", "sheet", "font", "sound" or "text".
void missingAsset(std::string_view kind, std::string_view name);

}  // namespace cardhall::log
