/*
 * Makes animated sprites from frame sheets, still decorations with an optional animated cover, and
 * glow outlines. The animated ones load a sheet, build an animation from numbered frame names and
 * start from its first frame, either looping or for a set number of rounds. The offsets of the
 * covers are read once, when the object is constructed.
 */
#include "ui/leftover/AnimationUtil.h"

#include <fmt/core.h>

#include "engine/actions/Actions.h"
#include "engine/render/Animation.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/SpriteFrameCache.h"
#include "ui/leftover/PropertyList.h"

namespace cardhall {
namespace {

constexpr std::string_view kPartOffsetsFile = "ObjectAnimationPartOffsetInfo.plist";
constexpr std::string_view kDecorationFolder = "contentUI/";
constexpr float kLoopFrameDelay = 0.125F;
constexpr int kStrokeStepDegrees = 15;

Ref<Animation> loadAnimation(const std::string& sheet, const std::string& stem, int count, float frameDelay) {
  SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet);
  std::vector<std::string> frames;
  // Frame names count from 1 with at least two digits: the stem "tree" and a count of 3 give
  // tree_01, tree_02 and tree_03.
  for (int number = 1; number <= count; ++number) frames.push_back(fmt::format("{}_{:02}", stem, number));
  return Animation::create(frames, frameDelay);
}

Ref<Sprite> firstFrameOf(const Animation& animation) {
  // An animation without frames gives a sprite created from a null frame, and looping() then
  // starts no action on it.
  return Sprite::createWithSpriteFrame(animation.frames.empty() ? nullptr : animation.frames.front());
}

Ref<Sprite> looping(const Ref<Animation>& animation) {
  auto sprite = firstFrameOf(*animation);
  if (!animation->frames.empty()) sprite->runAction(repeatForever(animate(animation)));
  return sprite;
}

}  // namespace

AnimationUtil::AnimationUtil() : partOffsets_(readPropertyList(kPartOffsetsFile)) {}

Ref<Sprite> AnimationUtil::getSpriteAnim(const std::string& name, int count, float frameDelay, int loops,
                                         Callback onEnd) {
  return getSpriteAnimN(name, count, frameDelay, loops, [onEnd = std::move(onEnd)](Node&) {
    // The wrapper itself is never empty, so the caller's callback has to be tested here.
    if (onEnd) onEnd();
  });
}

Ref<Sprite> AnimationUtil::getSpriteAnimN(const std::string& name, int count, float frameDelay, int loops,
                                          std::function<void(Node&)> onEnd) {
  const auto animation = loadAnimation(name + "Icon.plist", name, count, frameDelay);
  AnimationCache::getInstance().addAnimation(animation, name);
  // An endless animation has no end, so onEnd is dropped.
  if (loops <= 0) return looping(animation);

  auto sprite = firstFrameOf(*animation);
  // The action belongs to the sprite, so it holds a plain pointer; a Ref in it would keep the
  // sprite alive through its own action.
  sprite->runAction(sequence(repeat(animate(animation), loops), call([node = sprite.get(), onEnd = std::move(onEnd)] {
                               if (onEnd) onEnd(*node);
                             })));
  return sprite;
}

Ref<Sprite> AnimationUtil::createRepeatSprite(const std::string& name, const std::string& suffix,
                                              const std::string& folder, bool flipX, bool flipY) {
  const std::string sheet = folder + name + suffix + ".plist";
  // The count is the number of entries in the sheet, so its frames must be numbered without gaps.
  // The suffix is part of the sheet's name but not of the frames': "tree" with "_Ani" reads
  // tree_Ani.plist and plays tree_01 onwards.
  const auto count = static_cast<int>(readPropertyList(sheet)["frames"].members().size());
  auto sprite = looping(loadAnimation(sheet, name, count, kLoopFrameDelay));
  sprite->setFlipX(flipX);
  sprite->setFlipY(flipY);
  return sprite;
}

Ref<Sprite> AnimationUtil::createAvatarSprite(const std::string& prefix, const std::string& name,
                                              std::string_view action, FrameCounts counts) {
  // Changes its own copy of the counts. The "hit" action then has no frames and does not animate.
  counts.hit = 0;
  return createStuff(prefix, name, action, counts);
}

Ref<Sprite> AnimationUtil::createStuff(const std::string& prefix, const std::string& name, std::string_view action,
                                       FrameCounts counts) {
  struct Pose {
    std::string_view action;
    std::string_view frames;
    int count;
    bool isMirrored;
  };
  // Four directions share two sets of frames: "right" is "up" mirrored, and "down" is "left"
  // mirrored, which is why each pair has one count.
  for (const Pose& pose : {Pose{"stand", "_F", counts.stand, false}, Pose{"right", "_N", counts.rightOrUp, true},
                           Pose{"up", "_N", counts.rightOrUp, false}, Pose{"down", "_W", counts.downOrLeft, true},
                           Pose{"left", "_W", counts.downOrLeft, false}, Pose{"hit", "_K", counts.hit, false}}) {
    if (pose.action != action) continue;
    auto sprite = looping(loadAnimation(std::string(prefix).append("Villager_").append(name).append(".plist"),
                                        name + std::string(pose.frames), pose.count, kLoopFrameDelay));
    sprite->setFlipX(pose.isMirrored);
    return sprite;
  }
  // An action that is not in the table gives an empty sprite instead of a null one.
  return Sprite::create();
}

Ref<Sprite> AnimationUtil::createDecoSprite(const std::string& name, bool flipX, bool flipY) const {
  const std::string folder(kDecorationFolder);
  auto sprite = Sprite::create(folder + name + ".png");
  sprite->setFlipX(flipX);
  sprite->setFlipY(flipY);

  const Json& parts = partOffsets_[name];
  // The cover is added when "Cover" is the sole part listed and is an object; a decoration with
  // further parts stays a still picture.
  if (const Json& cover = parts["Cover"]; parts.members().size() == 1 && cover.isObject()) {
    // A flipped picture has its cover on the other side: an x offset of 12 becomes -12.
    const Vec2 offset{cover["x"].asDouble() * (flipX ? -1 : 1), cover["y"].asDouble()};
    sprite->addAt(createRepeatSprite(name, "_Ani", folder, flipX, flipY), sprite->getCenter() + offset);
  }
  return sprite;
}

// Draws tinted copies of the sprite in a ring, 360 / 15 = 24 of them, and returns that ring
// without the sprite itself.
Ref<Node> AnimationUtil::createStroke(const Sprite& sprite, float size, Color color, int opacity) {
  // The margin makes room for the shifted copies: a size of 4 adds 8 to both width and height.
  const auto stroke = RenderTexture::create(sprite.getContentSize() + Size{2 * size, 2 * size});
  for (int degrees = 0; degrees < 360; degrees += kStrokeStepDegrees) {
    const auto copy = Sprite::createWithSpriteFrame(sprite.getFrame());
    copy->setFlipX(sprite.isFlipX());
    copy->setFlipY(sprite.isFlipY());
    copy->setColor(color);
    copy->setOpacity(opacity);
    // Additive blending, so the glow grows brighter where copies overlap.
    copy->setBlendFunc({BlendFactor::SourceAlpha, BlendFactor::One});
    stroke->getCanvas().addAt(copy, stroke->getCenter() + Vec2{size, 0}.rotated(radians(static_cast<float>(degrees))));
  }
  return stroke;
}

}  // namespace cardhall
