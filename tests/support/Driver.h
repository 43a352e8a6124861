// Runs the engine without a display, on a clock that the test advances, and uses the screen as a player would.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/TextInput.h"
#include "engine/scene/Layer.h"

namespace cardhall {
class Application;
class Image;
class Label;
}  // namespace cardhall

namespace cardhall::test {

inline constexpr Size kDefaultWindow{1280, 720};
inline constexpr float kFrame = 1.F / 60;

// One for each process. It uses the bundled theme and an empty data folder of its own. Any log::error fails the test,
// and so does tapping something that is not there. Points are in design units.
class Driver : public Object {
 public:
  // Starts with the theme's sheets loaded and an empty scene running, 1280 units wide and shaped like the window.
  explicit Driver(Size windowPixels = kDefaultWindow);
  ~Driver() override;

  Scene& scene() const;
  // Adds a node to the running scene.
  template <class T>
  Ref<T> show(Ref<T> node) {
    return scene().addChild(std::move(node));
  }
  const std::string& dataFolder() const;

  // Time passes in frames of a sixtieth of a second, and only here and in the gestures.
  void runFrame(float elapsed = kFrame);
  void run(float seconds);
  // False when `limit` seconds have passed first.
  [[nodiscard]] bool runUntil(const std::function<bool()>& isDone, float limit = 10);

  // Each gesture ends with a frame, so that what it set off has begun. A node is tapped in the middle of what shows.
  void tap(Vec2 point);
  void tap(const Node& node);
  void tap(const Ref<const Node>& node);
  void tapPicture(std::string_view name);
  // Taps the picture where it shows, and nothing where it has gone: a greyed control still takes the tap.
  void tapPictureIfShown(std::string_view name);
  void tapText(std::string_view text);
  // A drag comes to rest before the finger lifts; a swipe lifts it in full motion.
  void drag(Vec2 from, Vec2 to, float seconds = 0.3F);
  void swipe(Vec2 from, Vec2 to, float seconds = 0.15F);
  void wheel(Vec2 point, float notches);
  void pressBack();
  // The parts of a gesture.
  void press(Vec2 point, int finger = 0);
  void moveTo(Vec2 point, int finger = 0);
  void release(Vec2 point, int finger = 0);

  // Into the edit box that is being edited.
  void type(std::string_view text);
  void pressKey(EditKey key);
  // Taps the box, erases what it holds and types.
  void fill(const Ref<const Node>& editBox, std::string_view text);

  // The finders see the running scene's visible nodes, less those wholly off the screen or clipped away. Lists are in
  // drawing order; a single answer is the topmost, or null.
  std::vector<Ref<Node>> shownNodes() const;
  template <class T>
  std::vector<Ref<T>> findAll() const {
    std::vector<Ref<T>> found;
    for (const auto& node : shownNodes()) {
      if (auto match = std::dynamic_pointer_cast<T>(node)) found.push_back(std::move(match));
    }
    return found;
  }
  template <class T>
  Ref<T> find() const {
    const auto found = findAll<T>();
    return found.empty() ? nullptr : found.back();
  }
  // Sprites and 9-patches, by the picture's whole name or its last components: "dialog/dialog_1.png".
  std::vector<Ref<Node>> findPictures(std::string_view name) const;
  Ref<Node> findPicture(std::string_view name) const;
  // The label with exactly that text.
  Ref<Label> findText(std::string_view text) const;
  // Whether some label contains it.
  bool showsText(std::string_view part) const;
  std::vector<std::string> texts() const;

  // The names of the effects played since this was last asked.
  std::vector<std::string> takeSounds();
  // Of every level, from the start.
  std::vector<std::string> logLines() const;
  bool hasLogged(std::string_view part) const;
  // For a long run, whose lines would pile up.
  void forgetLog();
  // For a test of a broken asset: errors no longer fail it.
  void allowErrors();

  // Nothing is drawn, and there is no GL context, until one of these is called.
  Image drawScreen();
  // To build/screens/NAME.png.
  void saveScreen(std::string_view name);

 protected:
  // For a driver of a real application: it prepares what that needs, and then calls launch().
  struct Unlaunched {};
  Driver(Unlaunched, Size windowPixels);
  void launch(std::unique_ptr<Application> application);
  // Ends the scenes and the application, for a subclass whose members they use. The destructor does it otherwise.
  void shutDown();

  // Called before each frame's update: the place to step a server, or to wait for another thread.
  virtual void beforeFrame(float /*elapsed*/) {}

 private:
  struct State;

  void slide(Vec2 from, Vec2 to, float seconds);
  void tapFound(const Ref<const Node>& node, std::string_view description);
  TextField* focusedField() const;

  std::unique_ptr<State> state_;
};

}  // namespace cardhall::test
