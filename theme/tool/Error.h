// How the tool reports a mistake in the theme's sources: it stops with one line that says where and what.
#pragma once

#include <stdexcept>
#include <string>

#include <fmt/core.h>

namespace cardhall::theme {

template <class... Args>
[[noreturn]] void fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// Runs `work`, and puts `place` in front of whatever it fails with.
template <class Work>
auto blaming(const std::string& place, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    fail("{}: {}", place, error.what());
  }
}

}  // namespace cardhall::theme
