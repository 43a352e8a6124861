// What the engine tells the program that runs on it.
#pragma once

namespace cardhall {

class Application {
 public:
  virtual ~Application() = default;

  // The surface's size is known: set the design resolution and push the first scene. Nothing has been drawn yet.
  virtual void applicationDidFinishLaunching() = 0;
  // The director has been paused, or resumed, when these are called.
  virtual void applicationDidEnterBackground() {}
  virtual void applicationWillEnterForeground() {}
};

}  // namespace cardhall
