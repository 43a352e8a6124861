// An OpenGL ES 2 context that needs no display, for tests and benchmarks. It is current for as long as it lives.
#pragma once

#include <memory>

#include "engine/base/Geometry.h"

struct SDL_Window;

namespace cardhall {

class GlContext {
 public:
  // Null, with the reason logged, when the system has none to give. One at a time: destroying it and making another is
  // a lost context, which the renderer is told of.
  static std::unique_ptr<GlContext> createOffscreen(Size pixels);
  // Asks SDL for the kind of context that the renderer needs; a host calls it before it opens its own window.
  static void requestAttributes();

  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;
  ~GlContext();

  // Waits until everything asked for has been drawn.
  void finish() const;

 private:
  GlContext() = default;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

}  // namespace cardhall
