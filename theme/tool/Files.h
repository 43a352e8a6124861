// Whole files, read and written. Failures throw.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cardhall::theme {

struct SourceFile {
  std::string name;
  std::string text;
};

std::string readFile(const std::string& file);

// The files of a folder that have the extension, in order of name.
std::vector<SourceFile> readFolder(const std::string& folder, std::string_view extension);

// Makes the folders on the way. A client that is running never sees half a file.
void writeFile(const std::string& file, std::string_view bytes);

}  // namespace cardhall::theme
