#include "bench/Screen.h"

#include <GLES2/gl2.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "tests/support/Driver.h"

namespace cardhall::bench {

void measureScreen(benchmark::State& state, test::Driver& driver, double factor) {
  // Makes the context, and loads the textures.
  driver.drawScreen();
  for (auto _ : state) {
    Director::getInstance().update(0);
    Engine::getInstance().draw();
    glFinish();
  }
  expectRelative(state, kReferenceScene, factor);
  reportDrawCalls(state, Renderer::getInstance().getDrawCalls());
}

void measureOwnCode(benchmark::State& state) {
  auto& renderer = Renderer::getInstance();
  renderer.setSubmitting(false);
  for (auto _ : state) {
    Director::getInstance().update(test::kFrame);
    renderer.drawFrame();
  }
  renderer.setSubmitting(true);
  expectTime(state, std::chrono::duration<double>(0.05 * test::kFrame));
  reportDrawCalls(state, renderer.getDrawCalls());
}

}  // namespace cardhall::bench
