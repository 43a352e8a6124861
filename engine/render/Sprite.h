// A node that shows one picture, anchored at its centre.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"

namespace cardhall {

// A new picture sets the content size; setContentSize does not stretch the picture. A missing picture is logged once
// and leaves the sprite empty.
class Sprite : public Node {
 public:
  static Ref<Sprite> create() { return make<Sprite>(); }
  static Ref<Sprite> create(std::string_view picture) { return make<Sprite>(picture); }
  static Ref<Sprite> createWithSpriteFrame(Ref<SpriteFrame> frame);
  static Ref<Sprite> createWithTexture(const Ref<Texture>& texture);
  // `rect` is counted from the texture's top left corner.
  static Ref<Sprite> createWithTexture(const Ref<Texture>& texture, const Rect& rect);

  Sprite();
  explicit Sprite(std::string_view picture);

  void setPicture(std::string_view name) { setFrame(requirePicture(name)); }
  void setTexture(const Ref<Texture>& texture) { setFrame(SpriteFrame::create(texture)); }
  // Null empties the sprite.
  void setFrame(Ref<SpriteFrame> frame);
  const Ref<SpriteFrame>& getFrame() const { return frame_; }
  Ref<Texture> getTexture() const { return frame_ ? frame_->texture : nullptr; }
  // Empty for an empty sprite.
  const std::string& getPictureName() const { return nameOf(frame_); }

  // Mirrors the picture, but not the children.
  void setFlipX(bool isFlipped) { isFlippedX_ = isFlipped; }
  void setFlipY(bool isFlipped) { isFlippedY_ = isFlipped; }
  bool isFlipX() const { return isFlippedX_; }
  bool isFlipY() const { return isFlippedY_; }

  void setBlendFunc(BlendFunc blendFunc) { blendFunc_ = blendFunc; }
  BlendFunc getBlendFunc() const { return blendFunc_; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Ref<SpriteFrame> frame_;
  Transform textureMapping_;
  BlendFunc blendFunc_;
  bool isFlippedX_ = false;
  bool isFlippedY_ = false;
};

}  // namespace cardhall
