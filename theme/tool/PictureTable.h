// The pictures that the tables under pictures/ describe, with their lists expanded and their aliases resolved.
#pragma once

#include <array>

#include "theme/paint/Image.h"
#include "theme/tool/Row.h"

namespace cardhall::theme {

inline constexpr std::array<std::string_view, 9> kSheets{"iml0", "iml1", "dom", "eff1", "bg1",
                                                         "pl0",  "pl1",  "pl2", "bg2"};
// In place of a sheet: the picture is a file of its own.
inline constexpr std::string_view kLoose = "loose";

struct Picture {
  std::vector<std::string> names;  // Its own, then its aliases.
  std::string sheet;
  int width = 0;
  int height = 0;
  std::vector<Row> layers;  // From the bottom up; each is a style and its options.
};

std::vector<Picture> parsePictures(const std::vector<SourceFile>& tables);
std::vector<Picture> loadPictures(const std::string& sourceFolder);

Image render(const Picture& picture);

}  // namespace cardhall::theme
