/*
 * Plays a run of pictures on a sprite as a timed action. An animation is built from picture names
 * and copied into the action, whose length is the delay times the number of frames; each update
 * then turns the elapsed time into a frame index.
 */
#include "engine/render/Animation.h"

#include <algorithm>

#include "engine/render/Sprite.h"
#include "engine/scene/Timer.h"

namespace cardhall {
namespace {

class Animate final : public Action {
 public:
  explicit Animate(Animation animation)
      : Action(static_cast<double>(animation.frameDelay) * static_cast<double>(animation.frames.size())),
        animation_(std::move(animation)) {}

  void start(Node& node) override {
    // Stays null on a node that is not a Sprite, and update then does nothing.
    sprite_ = dynamic_cast<Sprite*>(&node);
    if (sprite_) original_ = sprite_->getFrame();
  }

  void update(const ActionTarget&, double time) override {
    if (!sprite_ || animation_.frames.empty()) return;
    // A zero delay makes the duration zero, so a time of zero returns here and never reaches the
    // division below.
    if (time >= getDuration()) {
      return sprite_->setFrame(animation_.restoresOriginalFrame ? original_ : animation_.frames.back());
    }
    // Leaving the tolerance aside, a time of 0.25 with a delay of 0.1 gives 2.5, which truncates
    // to frame 2.
    const auto index = static_cast<std::size_t>((std::max(time, 0.0) + kClockTolerance) / animation_.frameDelay);
    sprite_->setFrame(animation_.frames[std::min(index, animation_.frames.size() - 1)]);
  }

 private:
  Animation animation_;
  Sprite* sprite_ = nullptr;
  Ref<SpriteFrame> original_;
};

}  // namespace

Ref<Animation> Animation::create(const std::vector<std::string>& pictures, float frameDelay) {
  auto animation = make<Animation>();
  animation->frameDelay = frameDelay;
  for (const std::string& picture : pictures) {
    if (auto frame = requirePicture(picture)) animation->frames.push_back(std::move(frame));
  }
  return animation;
}

ActionPtr animate(const Ref<Animation>& animation) {
  return std::make_unique<Animate>(animation ? *animation : Animation{});
}

Ref<Animation> AnimationCache::animationByName(std::string_view name) const {
  const auto found = animations_.find(name);
  return found == animations_.end() ? nullptr : found->second;
}

}  // namespace cardhall
