/*
 * Times frames of a running client and states the row's target along with them. In both loops the
 * update comes before the drawing, and the draw calls are read once the loop is over.
 * SlowestPacket instead carries a maximum from one delivery to the next until report states it.
 */
#include "bench/Screen.h"

#include <algorithm>

#include <GLES2/gl2.h>

#include "com/security/network/DisconnectDetector.h"
#include "com/security/network/SocketEV.h"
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
    // GL calls may return before the driver has drawn; without this wait that work could fall
    // outside the frame's time.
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
  // At 60 Hz this is a twentieth of 16.7 ms, about 0.83 ms.
  expectTime(state, std::chrono::duration<double>(0.05 * test::kFrame));
  reportDrawCalls(state, renderer.getDrawCalls());
}

void SlowestPacket::deliver(const CPacket& packet) {
  DisconnectDetector::getInstance().rewind();
  const auto start = std::chrono::steady_clock::now();
  SocketEV::getInstance().deliver(packet);
  Director::getInstance().update(test::kFrame);
  slowest_ = std::max<std::chrono::duration<double>>(slowest_, std::chrono::steady_clock::now() - start);
}

void SlowestPacket::report(benchmark::State& state) const {
  expectFigure(state, slowest_.count() * 1e3, test::kFrame * 1e3, "ms");
}

}  // namespace cardhall::bench
