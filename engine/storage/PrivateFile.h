// Files that the program keeps for itself: readable by their owner alone, and never seen half written.
#pragma once

#include <filesystem>
#include <string_view>

namespace cardhall {

// Replaces the file in one step, with mode 0600, making its folder if need be. A failure is logged and leaves the
// earlier content in place.
bool writePrivateFile(const std::filesystem::path& path, std::string_view content);

// Removes the drafts of `path` that writers killed in the middle of a save left behind: those untouched for a minute,
// so that a save in progress elsewhere keeps its own.
void removeStaleDrafts(const std::filesystem::path& path);

}  // namespace cardhall
