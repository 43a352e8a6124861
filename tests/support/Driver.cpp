/*
 * Starts and stops the engine for a test and moves its clock by hand. Construction prepares the
 * headless drivers, folders, log sink and sound hook, and only then is an application launched,
 * either the empty stage here or one from a subclass. Time then passes through runFrame(), which
 * calls beforeFrame() ahead of the director's update. Sounds and log lines gather in State until
 * the test asks for them.
 */
#include "tests/support/Driver.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "engine/Engine.h"
#include "engine/assets/FileUtils.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/render/GlContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/storage/UserDefault.h"
#include "tests/support/Environment.h"

namespace cardhall::test {
namespace {

class EmptyStage : public Application {
 public:
  void applicationDidFinishLaunching() override {
    auto& director = Director::getInstance();
    const Size frame = director.getFrameSize();
    // The width stays 1280 units and the height follows the window's shape: 1024 by 768 pixels
    // gives 1280 by 960 units.
    director.setDesignResolution({kDefaultWindow.width, kDefaultWindow.width * frame.height / frame.width});

    FileUtils::getInstance().setSearchPaths({"vi", "soundmp3", "ctzip"});
    // If the folder cannot be opened, the error code makes the iterator an end iterator, and the
    // stage starts without sheets.
    std::error_code noTheme;
    for (const auto& file : std::filesystem::directory_iterator(themeFolder(), noTheme)) {
      if (file.path().extension() != ".plist") continue;
      SpriteFrameCache::getInstance().addSpriteFramesWithFile(file.path().filename().string());
    }
    director.pushScene(Scene::create());
  }
};

}  // namespace

struct Driver::State {
  Size window;
  TemporaryFolder data;
  std::unique_ptr<GlContext> context;
  std::vector<std::string> sounds;

  // Guards logLines, because lines may be logged from other threads; allowsErrors is atomic for
  // the same reason.
  std::mutex logMutex;
  std::vector<std::string> logLines;
  std::atomic<bool> allowsErrors = false;
};

// Delegating first means the object counts as constructed, so the destructor still cleans up if
// launch() throws.
Driver::Driver(Size windowPixels) : Driver(Unlaunched{}, windowPixels) { launch(std::make_unique<EmptyStage>()); }

Driver::Driver(Unlaunched, Size windowPixels) : state_(std::make_unique<State>()) {
  useHeadlessDrivers();
  state_->window = windowPixels;
  FileUtils::getInstance().setAssetRoot(themeFolder());
  UserDefault::getInstance().setDirectory(state_->data.path());

  // The sink holds a raw pointer to the state, so the destructor must remove it before the state
  // is freed. An error fails the test and is still stored.
  log::setSink([state = state_.get()](log::Level level, std::string_view line) {
    static const bool showsAll = std::getenv("CARDHALL_DEBUG") != nullptr;
    if (showsAll) fmt::print(stderr, "{}\n", line);
    if (level == log::Level::Error && !state->allowsErrors) fail(fmt::format("An error was logged: {}", line));
    const std::scoped_lock lock(state->logMutex);
    state->logLines.emplace_back(line);
  });
  AudioEngine::getInstance().effectPlayed.connect(
      this, [this](std::string_view name, float) { state_->sounds.emplace_back(name); });
}

Driver::~Driver() {
  // The sink is removed last, so errors logged while the engine stops still fail the test.
  shutDown();
  state_->context.reset();
  log::setSink(nullptr);
}

void Driver::launch(std::unique_ptr<Application> application) {
  Engine::getInstance().start(std::move(application), state_->window);
  // Goes straight to the director with zero time, so beforeFrame() is not called and the clock
  // does not move.
  Director::getInstance().update(0);
}

void Driver::shutDown() {
  // The check allows a second call, as when a subclass has already shut down before the base
  // destructor runs.
  if (Engine::getInstance().isStarted()) Engine::getInstance().stop();
}

Scene& Driver::scene() const { return *Director::getInstance().getRunningScene(); }

const std::string& Driver::dataFolder() const { return UserDefault::getInstance().getDirectory(); }

void Driver::runFrame(float elapsed) {
  beforeFrame(elapsed);
  Director::getInstance().update(elapsed);
}

void Driver::run(float seconds) {
  // Rounds to whole frames: 0.5 seconds is 30 frames, while 0.005 seconds is none.
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) runFrame();
}

bool Driver::runUntil(const std::function<bool()>& isDone, float limit) {
  // The condition is tested before the first frame and again after the last, so a limit of 0
  // checks once without running a frame.
  for (long frames = std::lround(limit / kFrame); !isDone(); --frames) {
    if (frames <= 0) return false;
    runFrame();
  }
  return true;
}

std::vector<std::string> Driver::takeSounds() { return std::exchange(state_->sounds, {}); }

std::vector<std::string> Driver::logLines() const {
  const std::scoped_lock lock(state_->logMutex);
  return state_->logLines;
}

bool Driver::hasLogged(std::string_view part) const {
  // Searches a copy, so the log lock is not held meanwhile.
  const auto lines = logLines();
  return std::any_of(lines.begin(), lines.end(), [part](const auto& line) { return line.find(part) != line.npos; });
}

void Driver::forgetLog() {
  const std::scoped_lock lock(state_->logMutex);
  state_->logLines.clear();
}

void Driver::allowErrors() { state_->allowsErrors = true; }

Image Driver::drawScreen() {
  if (!state_->context) state_->context = GlContext::createOffscreen(state_->window);
  if (!state_->context) {
    fail("There is no GL context to draw with.");
    return {};
  }
  Engine::getInstance().draw();
  return Renderer::getInstance().readPixels();
}

void Driver::saveScreen(std::string_view name) {
  const std::string path = fmt::format("{}/{}.png", screensFolder(), name);
  if (!drawScreen().savePng(path)) fail("Could not save " + path);
}

}  // namespace cardhall::test
