#include "engine/Engine.h"

#include "engine/audio/AudioEngine.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/NotificationCenter.h"

namespace cardhall {

void Engine::start(std::unique_ptr<Application> application, Size surface) {
  application_ = std::move(application);
  resize(surface);
  application_->applicationDidFinishLaunching();
}

void Engine::resize(Size surface) { Director::getInstance().setFrameSize(surface); }

void Engine::restore() {
  Renderer::getInstance().contextLost();
  NotificationCenter::getInstance().postNotification(kComeToForegroundEvent);
}

void Engine::step() {
  const auto now = std::chrono::steady_clock::now();
  const std::chrono::duration<float> elapsed = now - lastStep_.value_or(now);
  lastStep_ = now;
  Director::getInstance().update(elapsed.count());
}

void Engine::draw(Vec2 origin) { Renderer::getInstance().drawFrame(origin); }

void Engine::enterBackground() {
  if (!isStarted() || std::exchange(isInBackground_, true)) return;
  Director::getInstance().pause();
  application_->applicationDidEnterBackground();
}

void Engine::enterForeground() {
  if (!isStarted() || !std::exchange(isInBackground_, false)) return;
  lastStep_.reset();
  Director::getInstance().resume();
  application_->applicationWillEnterForeground();
}

bool Engine::hasEnded() const { return Director::getInstance().hasEnded(); }

void Engine::stop() {
  Director::getInstance().end();
  Director::getInstance().update(0);
  application_.reset();
  AudioEngine::getInstance().closeDevice();
}

}  // namespace cardhall
