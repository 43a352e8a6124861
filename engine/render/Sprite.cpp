/*
 * Draws one frame of a texture as a rectangle covering only its trimmed part, while the content
 * size is that of the untrimmed picture.
 */
#include "engine/render/Sprite.h"

#include "engine/render/Renderer.h"

namespace cardhall {

Ref<Sprite> Sprite::createWithSpriteFrame(Ref<SpriteFrame> frame) {
  auto sprite = create();
  sprite->setFrame(std::move(frame));
  return sprite;
}

Ref<Sprite> Sprite::createWithTexture(const Ref<Texture>& texture) {
  return createWithSpriteFrame(SpriteFrame::create(texture));
}

Ref<Sprite> Sprite::createWithTexture(const Ref<Texture>& texture, const Rect& rect) {
  return createWithSpriteFrame(SpriteFrame::create(texture, rect));
}

Sprite::Sprite() { setAnchorPoint(anchor::kCenter); }

Sprite::Sprite(std::string_view picture) : Sprite() { setPicture(picture); }

void Sprite::setFrame(Ref<SpriteFrame> frame) {
  frame_ = std::move(frame);
  Node::setContentSize(frame_ ? frame_->size : Size{});
  // Worked out once per frame change and not per draw. Without a frame the old mapping stays, but
  // draw() returns before using it.
  if (frame_) textureMapping_ = frame_->getTextureMapping();
}

void Sprite::draw(Renderer& renderer, const DrawState& state) {
  if (!frame_) return;
  DrawState placed = state;
  if (isFlippedX_ || isFlippedY_) {
    // Flipping turns x into width - x: in a picture 80 wide, 10 becomes 70, so the trimmed margin
    // changes sides too.
    const Transform mirror{
        {isFlippedX_ ? -1 : 1, 0}, {0, isFlippedY_ ? -1 : 1}, frame_->size.at({isFlippedX_, isFlippedY_})};
    placed.toWorld = state.toWorld * mirror;
  }
  const Rect rect = frame_->getTrimmedRect();
  renderer.drawRect(renderer.alignedToPixels(placed, rect.origin), rect,
                    {frame_->texture.get(), textureMapping_, blendFunc_});
}

}  // namespace cardhall
