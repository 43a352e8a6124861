// One picture: a rectangle of a texture, as a sheet packer left it.
#pragma once

#include <string>

#include "engine/render/Texture.h"

namespace cardhall {

struct SpriteFrame {
  // The whole texture, or a rectangle of it. Null for a null texture.
  static Ref<SpriteFrame> create(const Ref<Texture>& texture);
  static Ref<SpriteFrame> create(const Ref<Texture>& texture, const Rect& rect);

  std::string name;
  Ref<Texture> texture;
  // Counted from the texture's top left corner. The size is the upright one, even when the picture lies on its side.
  Rect rect;
  // Stored turned clockwise by a quarter.
  bool isRotated = false;
  // The picture's size with the transparent margin that the packer trimmed off, and where `rect` lies within that.
  Size size;
  Vec2 trimOrigin;

  // The part of the picture that has pixels, with y upwards.
  Rect getTrimmedRect() const { return {trimOrigin, rect.size}; }
  // Maps a point of the picture to texture coordinates.
  Transform getTextureMapping() const;
};

// Empty for a null frame.
const std::string& nameOf(const Ref<SpriteFrame>& frame);

}  // namespace cardhall
