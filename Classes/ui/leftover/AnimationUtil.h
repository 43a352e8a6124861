// Sprites that play the numbered frames of a sheet, and an outline for a sprite. No screen uses them at present.
#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "engine/storage/Json.h"

namespace cardhall {

// How many frames each action of a figure has.
struct FrameCounts {
  int stand = 0;
  int rightOrUp = 0;
  int downOrLeft = 0;
  int hit = 0;
};

class AnimationUtil {
 public:
  static AnimationUtil& getInstance() { return immortal<AnimationUtil>(); }
  AnimationUtil();

  // Plays NAME_01 onwards from the sheet NAMEIcon.plist: for ever, or `loops` times and then calls back.
  static Ref<Sprite> getSpriteAnim(const std::string& name, int count, float frameDelay = 0.05F, int loops = 0,
                                   Callback onEnd = {});
  static Ref<Sprite> getSpriteAnimN(const std::string& name, int count, float frameDelay, int loops,
                                    std::function<void(Node&)> onEnd);
  // Loops NAME_01 onwards, for as many frames as the sheet FOLDER NAME SUFFIX.plist has.
  static Ref<Sprite> createRepeatSprite(const std::string& name, const std::string& suffix, const std::string& folder,
                                        bool flipX, bool flipY);

  // A figure from the sheet PREFIXVillager_NAME.plist, looping "stand", "right", "up", "down" or "left". An unknown
  // action gives an empty sprite.
  static Ref<Sprite> createAvatarSprite(const std::string& prefix, const std::string& name, std::string_view action,
                                        FrameCounts counts);
  // The same, which also knows "hit".
  static Ref<Sprite> createStuff(const std::string& prefix, const std::string& name, std::string_view action,
                                 FrameCounts counts);
  static Ref<Sprite> createHitStuff() { return Sprite::create(); }

  // A decoration, with its animated cover where the table of parts gives it one.
  Ref<Sprite> createDecoSprite(const std::string& name, bool flipX, bool flipY) const;

  // The sprite's shape grown by `size` on every side, to be put behind it.
  static Ref<Node> createStroke(const Sprite& sprite, float size, Color color, int opacity);

 private:
  Json partOffsets_;
};

}  // namespace cardhall
