// Files that the program keeps for itself: readable by their owner alone, and never seen half written.
#pragma once

#include <filesystem>
#include <string_view>

namespace cardhall {

// Replaces the file in one step, with mode 0600, making its folder if need be. A failure is logged and leaves the
// earlier content in place.
bool writePrivateFile(const std::filesystem::path& path, std::string_view content);

}  // namespace cardhall
