// The engine as a host sees it: what a window or an activity calls to run an application on its GL surface.
#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/Application.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

namespace cardhall {

// Posted to the notification centre after the GL context has been replaced.
inline constexpr const char* kComeToForegroundEvent = "event_come_to_foreground";

// For the main thread only. The host sets the asset root and the data folder first; input goes straight to
// InputDispatcher and TextInput.
class Engine {
 public:
  static Engine& getInstance() { return immortal<Engine>(); }

  // Sizes are in pixels. Starting needs no GL context.
  void start(std::unique_ptr<Application> application, Size surface);
  bool isStarted() const { return application_ != nullptr; }
  // The design resolution stays as the application set it.
  void resize(Size surface);
  // For a new GL context in place of a lost one.
  void restore();

  // Advances by the real time since the last step, not counting time spent in the background.
  void step();
  // `origin` is where the lower left corner of the picture lies on a larger surface.
  void draw(Vec2 origin = {});

  // Both do nothing when the application is there already.
  void enterBackground();
  void enterForeground();
  bool isInBackground() const { return isInBackground_; }

  // True once the application has asked to quit; the host then calls stop().
  bool hasEnded() const;
  // Takes the scenes off the stage and destroys the application.
  void stop();

 private:
  std::unique_ptr<Application> application_;
  std::optional<std::chrono::steady_clock::time_point> lastStep_;
  bool isInBackground_ = false;
};

}  // namespace cardhall
