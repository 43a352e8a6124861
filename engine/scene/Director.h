// Runs the show: the stack of scenes, the frame step, and the mapping from design units to the surface's pixels.
#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Layer.h"

namespace cardhall {

// A scene change in which the new scene slides in from the left over the old one.
struct MoveIn {
  float duration = 0;
};

class Director {
 public:
  static Director& getInstance() { return immortal<Director>(); }

  // The surface, in pixels.
  void setFrameSize(Size pixels) { frameSize_ = pixels; }
  Size getFrameSize() const { return frameSize_; }
  // The design area fills the surface without a border; what does not fit is cropped evenly on both sides.
  void setDesignResolution(Size size) { designSize_ = size; }
  Size getWinSize() const { return designSize_; }
  float getPixelsPerUnit() const;
  // The part of the design area that the surface shows.
  Rect getVisibleRect() const;
  // From a pixel of the surface, counted from its top left corner, to design units.
  Vec2 convertFromSurface(Vec2 pixel) const;

  // The stack changes at once, the stage between frames: until then getRunningScene() is still the old scene.
  // The first scene pushed is the root, which is never popped.
  void pushScene(Ref<Scene> scene, std::optional<MoveIn> transition = std::nullopt);
  void popScene();
  void popToRootScene();
  // Takes a scene off the stack together with everything above it.
  void popThrough(const Scene& scene);

  // During a transition, the scene that is coming in. Null before the first frame.
  Scene* getRunningScene() const { return running_.get(); }
  // The scene that is running, or will be once the stage has caught up with the stack.
  Scene* getTopScene() const { return stack_.empty() ? nullptr : stack_.back().get(); }
  // On the stack, the root included.
  std::size_t getSceneCount() const { return stack_.size(); }
  bool isInTransition() const { return outgoing_ != nullptr; }

  void setFrameInterval(float seconds) { frameInterval_ = seconds; }
  float getFrameInterval() const { return frameInterval_; }

  // One frame of the program's life, without drawing. Nothing happens while paused or after the end.
  void update(float elapsed);
  void render(Renderer& renderer);

  void pause();
  void resume() { isPaused_ = false; }
  bool isPaused() const { return isPaused_; }
  // Asks the host's loop to stop; the scenes leave the stage at the end of the frame.
  void end() { hasEnded_ = true; }
  bool hasEnded() const { return hasEnded_; }

 private:
  void popTo(std::size_t depth);
  void catchUpWithStack();
  void advanceTransition(float elapsed);
  void finishTransition();
  void takeOffStage(Scene& scene);

  Size frameSize_{1280, 720};
  Size designSize_{1280, 720};
  float frameInterval_ = 1.F / 60;
  bool isPaused_ = false;
  bool hasEnded_ = false;

  std::vector<Ref<Scene>> stack_;
  Ref<Scene> running_;
  Ref<Scene> outgoing_;
  std::optional<MoveIn> requestedTransition_;
  float transitionDuration_ = 0;
  float transitionTime_ = 0;
};

}  // namespace cardhall
