// A run of pictures that a sprite shows one after the other, the action that plays it, and a store of named ones.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/render/SpriteFrame.h"

namespace cardhall {

struct Animation {
  // Missing pictures are logged and left out.
  static Ref<Animation> create(const std::vector<std::string>& pictures, float frameDelay);

  std::vector<Ref<SpriteFrame>> frames;
  float frameDelay = 0;
  // At the end the sprite shows again what it showed before.
  bool restoresOriginalFrame = false;
};

// An action for a Sprite. A null animation takes no time.
ActionPtr animate(const Ref<Animation>& animation);

class AnimationCache {
 public:
  static AnimationCache& getInstance() { return immortal<AnimationCache>(); }

  void addAnimation(Ref<Animation> animation, const std::string& name) { animations_[name] = std::move(animation); }
  // Null when there is none.
  Ref<Animation> animationByName(std::string_view name) const;

 private:
  std::map<std::string, Ref<Animation>, std::less<>> animations_;
};

}  // namespace cardhall
