// Files that the program keeps for itself: readable by their owner alone, and never seen half written.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace cardhall {

// Replaces the file in one step, with mode 0600, making its folder if need be, and returns once the new content would
// outlive a power cut. A failure is logged; one before the new content takes the file's place leaves the earlier.
bool writePrivateFile(const std::filesystem::path& path, std::string_view content);

// Removes the drafts of `path` that writers killed in the middle of a save left behind: those untouched for a minute,
// so that a save in progress elsewhere keeps its own.
void removeStaleDrafts(const std::filesystem::path& path);

// Where a thing that cannot be used is kept for its owner to rescue: the first of "NAME.MARK", "NAME.MARK-2",
// "NAME.MARK-3"... that is not taken.
std::string asideName(std::string_view name, std::string_view mark,
                      const std::function<bool(const std::string&)>& isTaken);

// Moves a file that cannot be used to its aside name, as durably as a save. The name it is kept under; nothing when it
// could not be moved.
std::optional<std::string> setAsideFile(const std::filesystem::path& path, std::string_view mark);

}  // namespace cardhall
