// Cuts a picture into the round avatar of the headers or the square one of the seats.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

namespace cardhall::ImageCropUtil {

// All three have the size of the round mask. The first two are anchored at their bottom left corner, and are empty
// for a null texture.
// The whole texture, scaled to the mask's width.
Ref<Node> getCycleSprite(const Ref<Texture>& texture);
// A rectangle of it, unscaled.
Ref<Node> getCycleSprite(const Ref<Texture>& texture, const Rect& rect);
// A built-in picture, unscaled and anchored at its centre.
Ref<Sprite> getCycleSprite(std::string_view picture);

// The largest square in the middle of the texture.
Ref<Sprite> getSquareSprite(const Ref<Texture>& texture);
// Built-in pictures are square already.
inline Ref<Sprite> getSquareSprite(std::string_view picture) { return Sprite::create(picture); }

}  // namespace cardhall::ImageCropUtil
