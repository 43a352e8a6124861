// The desktop client's command line.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Geometry.h"

namespace cardhall {

struct Options {
  // Empty when none was given.
  std::string deploymentFile;
  std::string assetFolder;
  std::string dataFolder;
  Size windowSize{1280, 720};
};

// Nothing when --help or --version has been answered. Throws a std::runtime_error, whose text is one line for the
// player, when an option is bad, the asset folder is missing or the data folder cannot be made.
std::optional<Options> readOptions(int argc, const char* const* argv);

}  // namespace cardhall
