/*
 * Makes frames from textures and maps their points to texture coordinates.
 */
#include "engine/render/SpriteFrame.h"

namespace cardhall {

Ref<SpriteFrame> SpriteFrame::create(const Ref<Texture>& texture) {
  const Rect whole{{}, texture ? texture->getSize() : Size{}};
  return create(texture, whole);
}

Ref<SpriteFrame> SpriteFrame::create(const Ref<Texture>& texture, const Rect& rect) {
  if (!texture) return nullptr;
  return make<SpriteFrame>(
      SpriteFrame{.name = texture->getName(), .texture = texture, .rect = rect, .size = rect.size});
}

// Applied from right to left. With a trim origin of (5, 3) and a rect at (100, 50) of 20 by 10,
// the point (5, 3) becomes (0, 0), then texel (100, 60), as texels count downwards. A rotated
// frame swaps x and y instead.
Transform SpriteFrame::getTextureMapping() const {
  const Transform untrim{.origin = -trimOrigin};
  const Transform toTexels = isRotated ? Transform{{0, 1}, {1, 0}, rect.origin}
                                       : Transform{{1, 0}, {0, -1}, rect.origin + Vec2{0, rect.size.height}};
  const Transform normalize{{1 / texture->getWidth(), 0}, {0, 1 / texture->getHeight()}, {}};
  return normalize * toTexels * untrim;
}

const std::string& nameOf(const Ref<SpriteFrame>& frame) {
  static const std::string kNone;
  return frame ? frame->name : kNone;
}

}  // namespace cardhall
