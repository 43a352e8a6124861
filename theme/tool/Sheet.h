// Packs pictures into one texture and describes it in a property list.
#pragma once

#include "theme/tool/PictureTable.h"

namespace cardhall::theme {

// Each frame's edge is repeated this far, so that linear filtering never reads a neighbour.
inline constexpr int kFrameBorder = 1;
inline constexpr int kLargestSheetSide = 4096;

struct Frame {
  const Picture* picture;
  int x = 0;
  int y = 0;
};

struct Sheet {
  std::vector<Frame> frames;
  int width = 1;
  int height = 1;
};

// The smallest sheet found. Throws when the pictures do not fit into the largest.
Sheet packSheet(std::vector<const Picture*> pictures);

std::string propertyList(const Sheet& sheet, const std::string& textureFile);

}  // namespace cardhall::theme
