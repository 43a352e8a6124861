/*
 * Opens a hidden window on SDL's offscreen driver and creates the context on it. Each step runs
 * only if the one before succeeded, and the destructor skips what was never made, so a half-built
 * object cleans up after itself.
 */
#include "engine/render/GlContext.h"

#include <GLES2/gl2.h>
#include <SDL.h>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"

namespace cardhall {

void GlContext::requestAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

std::unique_ptr<GlContext> GlContext::createOffscreen(Size pixels) {
  // Override priority makes this win over an environment variable that names another driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  std::unique_ptr<GlContext> result(new GlContext);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    // SDL reads these when it creates the window, so they have to be set first.
    requestAttributes();
    result->window_ = SDL_CreateWindow("cardhall", 0, 0, static_cast<int>(pixels.width),
                                       static_cast<int>(pixels.height), SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  if (result->window_) result->context_ = SDL_GL_CreateContext(result->window_);
  if (result->context_) return result;
  log::error("no OpenGL ES 2 context: {}", SDL_GetError());
  return nullptr;
}

GlContext::~GlContext() {
  // Also runs when createOffscreen fails, since the unfinished object is destroyed there.
  Renderer::getInstance().contextLost();
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void GlContext::finish() const { glFinish(); }

}  // namespace cardhall
