#include "desktop/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include <SDL.h>

#include "desktop/Window.h"
#include "desktop/WindowInput.h"
#include "engine/Engine.h"
#include "engine/audio/AudioEngine.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"

namespace cardhall {
namespace {

// Holds the frame rate where swapping buffers does not wait for the screen, or the screen is faster.
class FramePacer {
 public:
  void waitForNextFrame() {
    const std::chrono::duration<float> interval(Director::getInstance().getFrameInterval());
    // A late frame is not made up for with a burst of early ones.
    due_ = std::max(due_ + std::chrono::duration_cast<Clock::duration>(interval), Clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point due_;
};

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA prints a page of complaints, where silence is all that is called for.
void hushAlsa() {
  void* alsa = SDL_LoadObject("libasound.so.2");
  void* setHandler = alsa ? SDL_LoadFunction(alsa, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(decltype(&ignoreAlsaError))>(setHandler)(ignoreAlsaError);
}

void handleWindowEvent(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED: return Engine::getInstance().enterBackground();
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: return Engine::getInstance().enterForeground();
    case SDL_WINDOWEVENT_FOCUS_LOST: return InputDispatcher::getInstance().cancelTouches();
    default: return;
  }
}

void handleEvents(WindowInput& input) {
  // In the background nothing moves, so there is nothing to do until something happens.
  if (Engine::getInstance().isInBackground()) SDL_WaitEvent(nullptr);
  for (SDL_Event event; SDL_PollEvent(&event);) {
    if (event.type == SDL_QUIT) {
      Director::getInstance().end();
    } else if (event.type == SDL_WINDOWEVENT) {
      handleWindowEvent(event.window);
    } else {
      input.handle(event);
    }
  }
}

}  // namespace

void runMainLoop(Window& window, std::unique_ptr<Application> application) {
  auto& engine = Engine::getInstance();
  hushAlsa();
  AudioEngine::getInstance().openDevice();
  engine.start(std::move(application), window.getViewport().size);

  WindowInput input(window);
  FramePacer pacer;
  while (true) {
    handleEvents(input);
    const Rect viewport = window.getViewport();
    engine.resize(viewport.size);
    engine.step();
    if (engine.hasEnded()) break;
    if (engine.isInBackground()) continue;

    input.followFocus();
    engine.draw(viewport.origin);
    window.present();
    pacer.waitForNextFrame();
  }
  engine.stop();
}

}  // namespace cardhall
