// A picture that stretches to the content size while its corners keep their shape; anchored at its centre.
#pragma once

#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Node.h"

namespace cardhall {

// It starts at the picture's size. Where it is smaller than its caps, they shrink to fit.
class NinePatch : public Node {
 public:
  static Ref<NinePatch> create(std::string_view picture) { return make<NinePatch>(picture); }
  static Ref<NinePatch> create(std::string_view picture, Size size) { return make<NinePatch>(picture, size); }

  explicit NinePatch(std::string_view picture);
  NinePatch(std::string_view picture, Size size);

  // Keeps the content size.
  void setPicture(std::string_view name) { frame_ = requirePicture(name); }
  const std::string& getPictureName() const { return nameOf(frame_); }
  Size getOriginalSize() const { return frame_ ? frame_->size : Size{}; }

  // The part that stretches, counted from the picture's top left corner. An empty one means the middle third.
  void setCapInsets(const Rect& middle) { capInsets_ = middle; }

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  Rect getMiddle() const;

  Ref<SpriteFrame> frame_;
  Rect capInsets_;
};

}  // namespace cardhall
