// Reads the property list that describes a sprite sheet.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace cardhall {

struct SpriteSheet {
  // Nothing unless it is a property list with frames. Frames that make no sense are left out.
  static std::optional<SpriteSheet> parse(std::string_view xml);

  // Beside the sheet; empty when the sheet does not say.
  std::string textureFile;
  std::optional<Size> textureSize;
  // Still without their texture.
  std::vector<SpriteFrame> frames;
};

}  // namespace cardhall
