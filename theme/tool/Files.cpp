/*
 * Reads and writes whole files as raw bytes, and throws through fail when a file cannot be opened
 * or written.
 */
#include "theme/tool/Files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "theme/tool/Error.h"

namespace cardhall::theme {

namespace fs = std::filesystem;

std::string readFile(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) fail("cannot read {}", file);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::vector<SourceFile> readFolder(const std::string& folder, std::string_view extension) {
  std::vector<SourceFile> files;
  for (const fs::path& file : fs::directory_iterator(folder)) {
    // The extension to compare with includes its dot, and subfolders are not searched.
    if (file.extension() == extension) files.push_back({file.filename(), readFile(file)});
  }
  std::ranges::sort(files, {}, &SourceFile::name);
  return files;
}

void writeFile(const std::string& file, std::string_view bytes) {
  // A bare file name has no parent path until it is made absolute.
  fs::create_directories(fs::absolute(file).parent_path());
  const std::string draft = file + ".draft";
  std::ofstream out(draft, std::ios::binary);
  out << bytes;
  out.close();
  // Checked after closing, as the last bytes may fail only when flushed; the old file is still
  // untouched then.
  if (!out) fail("cannot write {}", file);
  fs::rename(draft, file);
}

}  // namespace cardhall::theme
