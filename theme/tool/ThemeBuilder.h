// Renders the theme's sources into the folder that the client reads its assets from.
#pragma once

#include <string>

namespace cardhall::theme {

struct ThemeFolders {
  std::string sources;
  std::string fonts;
  std::string output;
};

// Writes only the files whose sources changed since the last run, and removes those that no source describes any more.
void buildTheme(const ThemeFolders& folders);

}  // namespace cardhall::theme
