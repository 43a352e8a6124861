/*
 * Covers the desktop shell from the command line to the main loop. Options are read from made-up
 * argument lists and environment variables. Window tests build SDL events by hand and either give
 * them straight to WindowInput or push them onto SDL's queue for runMainLoop to find. What came
 * through is then read from touches, an edit box or a list of application callbacks.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <SDL.h>
#include <gmock/gmock.h>

#include "desktop/MainLoop.h"
#include "desktop/Options.h"
#include "desktop/Window.h"
#include "desktop/WindowInput.h"
#include "engine/input/InputDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widgets/EditBox.h"
#include "tests/support/Driver.h"
#include "tests/support/Environment.h"

namespace cardhall {
namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::ThrowsMessage;

std::optional<Options> read(std::vector<const char*> arguments) {
  // The first argument is the program's own name, as in main, so the options under test begin at
  // the second.
  arguments.insert(arguments.begin(), "cardhall");
  return readOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, FindsTheThemeAndTheDataFolderByItself) {
  const test::TemporaryFolder home;
  setenv("HOME", home.path().c_str(), 1);
  // A relative XDG_DATA_HOME is ignored, and the folder falls back to .local/share under HOME.
  setenv("XDG_DATA_HOME", "relative", 1);
  const auto options = read({"--size", "1920x1080"});
  EXPECT_EQ(options->windowSize, Size(1920, 1080));
  EXPECT_TRUE(std::filesystem::equivalent(options->assetFolder, test::themeFolder()));
  EXPECT_EQ(options->dataFolder, home.path() + "/.local/share/cardhall");

  setenv("XDG_DATA_HOME", home.path().c_str(), 1);
  // equivalent compares files that exist, so this also shows that reading the options has created
  // the data folder.
  EXPECT_TRUE(std::filesystem::equivalent(read({})->dataFolder, home.path() + "/cardhall"));
}

// Each bad input must raise a runtime_error that contains the offending option or path and no line
// break. The long width does not fit an int, and /dev/null/data cannot be created because
// /dev/null is not a folder.
TEST(OptionsTest, ABadOptionIsNamedInOneLine) {
  const std::pair<std::vector<const char*>, const char*> cases[] = {
      {{"--colour"}, "--colour"},
      {{"--size", "1280"}, "--size"},
      {{"--size", "0x720"}, "--size"},
      {{"--size", "1280x720x1"}, "--size"},
      {{"--size", "99999999999x720"}, "--size"},
      {{"--assets", "/no/such/folder"}, "/no/such/folder"},
      {{"--deployment", "/no/such/file"}, "/no/such/file"},
      {{"--data-dir", "/dev/null/data"}, "/dev/null/data"},
  };
  for (const auto& bad : cases) {
    EXPECT_THAT([&] { read(bad.first); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(bad.second), Not(HasSubstr("\n")))));
  }
}

SDL_Event click(SDL_EventType type, int x, int y) {
  return {.button = {.type = type, .button = SDL_BUTTON_LEFT, .x = x, .y = y}};
}

SDL_Event key(SDL_Keycode code, Uint16 modifiers = 0) {
  return {.key = {.type = SDL_KEYDOWN, .keysym = {.sym = code, .mod = modifiers}}};
}

SDL_Event windowEvent(SDL_WindowEventID id) {
  return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(id)}};
}

TEST(WindowTest, KeepsItsShapeAndMapsClicksPastTheBars) {
  test::Driver driver({640, 360});
  Window window({640, 360});
  WindowInput input(window);
  // The window grows 200 taller than its shape needs, which leaves a bar of 100 above and below
  // the picture.
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 560);
  EXPECT_EQ(window.getViewport(), (Rect{{0, 100}, {640, 360}}));

  std::vector<Vec2> touches;
  InputDispatcher::getInstance().touchBeginning.connect([&](const Touch& touch) { touches.push_back(touch.location); });
  // At y 50 this click is in the upper bar and makes no touch.
  input.handle(click(SDL_MOUSEBUTTONDOWN, 100, 50));
  // This one is 10 below the picture's top edge. The design is twice the picture's size and its y
  // runs upwards, so the touch lands at x 200 and y 720 - 20 = 700.
  input.handle(click(SDL_MOUSEBUTTONDOWN, 100, 110));
  EXPECT_THAT(touches, ElementsAre(Vec2(200, 700)));
}

TEST(WindowTest, TheKeyboardEditsPastesAndGoesBack) {
  test::Driver driver;
  Window window(test::kDefaultWindow);
  WindowInput input(window);
  const auto box = driver.scene().addAt(EditBox::create({300, 60}), {640, 360});
  box->setFont("ctzip/fz.TTF", 30);
  SDL_SetClipboardText("Xóc đĩa");

  // The first paste comes before the click that starts editing and must go nowhere. The second
  // fills the box, backspace removes the "a", and the typed ê takes its place. Escape then ends
  // the editing and leaves the text alone.
  for (const SDL_Event& event : {key(SDLK_v, KMOD_LCTRL), click(SDL_MOUSEBUTTONDOWN, 640, 360),
                                 click(SDL_MOUSEBUTTONUP, 640, 360), key(SDLK_v, KMOD_LCTRL), key(SDLK_BACKSPACE),
                                 SDL_Event{.text = {SDL_TEXTINPUT, 0, 0, "ê"}}, key(SDLK_ESCAPE)}) {
    input.handle(event);
  }
  EXPECT_EQ(box->getText(), "Xóc đĩê");
  EXPECT_FALSE(box->isEditing());
}

// Has itself minimised, restored and closed, each in answer to the one before.
class Restless : public Application {
 public:
  explicit Restless(std::vector<std::string>& events) : events_(events) {}

  void applicationDidFinishLaunching() override {
    Director::getInstance().pushScene(Scene::create());
    answer("launched", windowEvent(SDL_WINDOWEVENT_MINIMIZED));
  }
  void applicationDidEnterBackground() override { answer("background", windowEvent(SDL_WINDOWEVENT_RESTORED)); }
  void applicationWillEnterForeground() override { answer("foreground", {.type = SDL_QUIT}); }

 private:
  // Notes the callback and whether the director was paused at that moment, then queues the event
  // that leads to the next callback. SDL_PushEvent copies the event, so the local one may go away.
  void answer(const std::string& what, SDL_Event next) {
    events_.push_back(what + (Director::getInstance().isPaused() ? ", paused" : ""));
    SDL_PushEvent(&next);
  }

  // Belongs to the test, because the main loop takes over the application and the list is read
  // after the loop returns.
  std::vector<std::string>& events_;
};

TEST(WindowTest, MinimisingIsGoingToTheBackgroundAndClosingLeavesNothing) {
  test::useHeadlessDrivers();
  Window window({320, 180});
  std::vector<std::string> events;
  runMainLoop(window, std::make_unique<Restless>(events));
  // The director is already paused when the background callback runs and already resumed when the
  // foreground one does.
  EXPECT_THAT(events, ElementsAre("launched", "background, paused", "foreground"));
  // The scene pushed at launch must be gone too once the loop has ended.
  EXPECT_EQ(Node::getLiveCount(), 0);
}

}  // namespace
}  // namespace cardhall
