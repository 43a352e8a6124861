// Turns the window's mouse, finger and keyboard events into the engine's touches, keys and text.
#pragma once

#include "engine/base/Geometry.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

namespace cardhall {

class TextField;
class Window;

class WindowInput {
 public:
  explicit WindowInput(const Window& window) : window_(window) {}

  void handle(const SDL_Event& event);
  // Tells the system's input method which field is being edited, and where it is.
  void followFocus();

 private:
  void beginTouch(int id, Vec2 point) const;
  void handleFinger(const SDL_TouchFingerEvent& finger) const;

  const Window& window_;
  // Only compared, never used: the field may be gone.
  const TextField* followed_ = nullptr;
  Rect followedArea_;
};

}  // namespace cardhall
