#include "desktop/Window.h"

#include <algorithm>
#include <stdexcept>

#include <SDL.h>
#include <fmt/core.h>

#include "engine/render/GlContext.h"
#include "engine/scene/Director.h"

namespace cardhall {
namespace {

constexpr int kMinSide = 160;

[[noreturn]] void giveUp(std::string_view what) {
  throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

}  // namespace

Window::Video::Video() {
  // Fingers are handled as fingers, the click that raises the window counts, and an input method may compose at length.
  // Only the wake lock holds the screen saver off.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // Through EGL a missing driver is an error to report; through GLX, Xlib ends the program.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  // Left to itself, SDL falls back to a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) giveUp("cannot open a display");
}

Window::Video::~Video() { SDL_Quit(); }

Window::Window(Size size) : shape_(size), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  GlContext::requestAttributes();
  window_.reset(SDL_CreateWindow("cardhall", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(size.width), static_cast<int>(size.height),
                                 SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window_) giveUp("cannot open an OpenGL ES 2 window");
  SDL_SetWindowMinimumSize(window_.get(), kMinSide, kMinSide);
  context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) giveUp("cannot get an OpenGL ES 2 context");
  SDL_GL_SetSwapInterval(1);
}

Size Window::getSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

Size Window::getPixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

Rect Window::getViewport() const {
  const Size pixels = getPixelSize();
  const Size fitted = shape_ * std::min(pixels.width / shape_.width, pixels.height / shape_.height);
  const Size size{std::max(std::round(fitted.width), 1.F), std::max(std::round(fitted.height), 1.F)};
  const Vec2 margin = (pixels - size).center();
  return {{std::floor(margin.x), std::floor(margin.y)}, size};
}

Transform Window::getDesignToWindow() const {
  const auto& director = Director::getInstance();
  const float scale = director.getPixelsPerUnit();
  const Transform designToPixels{
      {scale, 0}, {0, scale}, getViewport().origin - director.getVisibleRect().origin * scale};

  const Size points = getSize();
  const Size pixels = getPixelSize();
  const Transform pixelsToWindow{
      {points.width / pixels.width, 0}, {0, -points.height / pixels.height}, {0, points.height}};
  return pixelsToWindow * designToPixels;
}

Vec2 Window::toDesign(Vec2 point) const { return getDesignToWindow().inverse().apply(point); }

Vec2 Window::fromDesign(Vec2 location) const { return getDesignToWindow().apply(location); }

void Window::present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace cardhall
