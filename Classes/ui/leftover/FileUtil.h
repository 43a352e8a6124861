// Whether a file can be read. Nothing asks at present.
#pragma once

#include "engine/assets/FileUtils.h"

namespace cardhall::FileUtil {

inline bool existAbsoluteFileData(const std::string& path) { return readFile(path, 1).has_value(); }
// Through the search paths.
inline bool existFileData(std::string_view name) {
  return existAbsoluteFileData(FileUtils::getInstance().fullPath(name));
}

}  // namespace cardhall::FileUtil
