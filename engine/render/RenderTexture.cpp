/*
 * Paints a group of nodes into a texture when that is missing, lost or of another pixel size, then
 * draws only the texture.
 */
#include "engine/render/RenderTexture.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"

namespace cardhall {

RenderTexture::RenderTexture(Size size) {
  setAnchorPoint(anchor::kCenter);
  Node::setContentSize(size);
}

void RenderTexture::draw(Renderer& renderer, const DrawState& state) {
  const Size size = getContentSize();
  if (size.width <= 0 || size.height <= 0) return;

  const auto toPixels = [](float side) {
    return std::min<float>(std::ceil(side * Director::getInstance().getPixelsPerUnit()), Image::kMaxSide);
  };
  const Size pixels{toPixels(size.width), toPixels(size.height)};
  if (!texture_ || !texture_->isLoaded() || texture_->getSize() != pixels) {
    texture_ = std::make_unique<Texture>(pixels, nullptr);
    renderer.drawInto(*texture_, *canvas_, size);
  }
  // Dividing by the size takes the corner (200, 100) of a 200 by 100 picture to texture
  // coordinates (1, 1).
  renderer.drawRect(state, {{}, size}, {texture_.get(), {{1 / size.width, 0}, {0, 1 / size.height}, {}}});
}

}  // namespace cardhall
