/*
 * Builds avatars by placing a picture in the middle of a clipping node whose stencil is the round
 * mask. The mask's size becomes the node's size, whatever the picture measures. Square avatars
 * need no mask and are cut from the texture by a rectangle.
 */
#include "core/media/ImageCropUtil.h"

#include <algorithm>

#include "engine/render/ClippingNode.h"

namespace cardhall::ImageCropUtil {
namespace {

namespace art {
constexpr std::string_view kRoundMask = "contentUI/common/profile/khung_tron.png";
}

constexpr float kMaskAlphaThreshold = 0.05F;

Ref<Node> behindRoundMask(const Ref<Sprite>& picture) {
  const auto mask = Sprite::create(art::kRoundMask);
  const Size size = mask->getContentSize();
  mask->setPosition(size.center());

  auto clip = ClippingNode::create(mask);
  clip->setContentSize(size);
  clip->setAlphaThreshold(kMaskAlphaThreshold);
  // Without a picture the node still has the mask's size, so layouts hold.
  if (picture) {
    picture->setPosition(size.center());
    clip->addChild(picture);
  }
  return clip;
}

}  // namespace

Ref<Node> getCycleSprite(const Ref<Texture>& texture) {
  const auto picture = texture ? Sprite::createWithTexture(texture) : nullptr;
  auto clip = behindRoundMask(picture);
  // A texture 400 wide behind a mask 100 wide is scaled by 0.25.
  if (picture) picture->setScale(clip->getContentSize().width / texture->getWidth());
  return clip;
}

Ref<Node> getCycleSprite(const Ref<Texture>& texture, const Rect& rect) {
  return behindRoundMask(texture ? Sprite::createWithTexture(texture, rect) : nullptr);
}

Ref<Sprite> getCycleSprite(std::string_view picture) {
  const auto clip = behindRoundMask(Sprite::create(picture));
  auto avatar = Sprite::create();
  avatar->setContentSize(clip->getContentSize());
  avatar->addChild(clip);
  return avatar;
}

Ref<Sprite> getSquareSprite(const Ref<Texture>& texture) {
  if (!texture) return Sprite::create();
  const float side = std::min(texture->getWidth(), texture->getHeight());
  const Size square(side, side);
  // A 300 by 200 texture gives a side of 200, starting at x = 50 and y = 0.
  return Sprite::createWithTexture(texture, {(texture->getSize() - square).center(), square});
}

}  // namespace cardhall::ImageCropUtil
