// The ground of the room browser's bars, which must fit any width.
#pragma once

#include "engine/render/Sprite.h"

namespace cardhall {

// Lays the picture along the parent's bottom edge, as often as it takes to cover the parent's width.
inline void tileAcross(Node& parent, std::string_view picture) {
  const float step = pictureSize(picture).width;
  for (int tile = 0; tile == 0 || (step > 0 && tile * step < parent.getWidth()); ++tile) {
    parent.addAt(Sprite::create(picture), anchor::kBottomLeft, {tile * step, 0});
  }
}

}  // namespace cardhall
