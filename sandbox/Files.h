// Writing a file so that nobody ever sees half of it.
#pragma once

#include <filesystem>
#include <string_view>

namespace cardhall::sandbox {

// The file is for its owner's eyes only. Throws std::runtime_error when it cannot be written.
void replaceFile(const std::filesystem::path& path, std::string_view content);

}  // namespace cardhall::sandbox
