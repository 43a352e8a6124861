// The desktop window and its GL context. However it is resized, the picture keeps its first shape, between black bars.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace cardhall {

class Window {
 public:
  // Throws a std::runtime_error when there is no display, or no OpenGL ES 2.
  explicit Window(Size size);

  // Where the picture goes: in pixels, from the window's lower left corner.
  Rect getViewport() const;
  // In points, the unit of the mouse, of which a dense screen has fewer than pixels.
  Size getSize() const;
  // Between points from the window's top left corner and design units.
  Vec2 toDesign(Vec2 point) const;
  Vec2 fromDesign(Vec2 location) const;

  void present();

 private:
  struct Video {
    Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Size getPixelSize() const;
  Transform getDesignToWindow() const;

  Size shape_;
  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace cardhall
